/*
 * Collects writes as identifier, parameter and value and makes them later in one pass, so
 * exchange() and reset() can be called many times over while the parameters still hold their old
 * values.
 */
#include "ParameterWrites.h"

#include <algorithm>

namespace nrl
{
ParameterWrites::ParameterWrites (Order orderToUse) : order (orderToUse) {}

ParameterWrites::~ParameterWrites() = default;

void ParameterWrites::exchange (IComponentData& data, const juce::Identifier& a, const juce::Identifier& b)
{
    auto* pa = data.getParameter (a);
    auto* pb = data.getParameter (b);

    if (pa == nullptr || pb == nullptr)
        return;

    const auto va = pa->getValue();
    const auto vb = pb->getValue();
    writes.push_back ({ a, pa, vb });
    writes.push_back ({ b, pb, va });
}

void ParameterWrites::reset (IComponentData& data, const juce::Identifier& id)
{
    if (auto* parameter = data.getParameter (id))
        writes.push_back ({ id, parameter, parameter->getDefaultValue() });
}

void ParameterWrites::apply()
{
    const auto byIdentifier = order == Order::ByIdentifier;

    // The stable sort brings writes to one identifier together without changing their queue order,
    // so looking one entry ahead finds the last: a=0.2, b=0.5, a=0.7 becomes a=0.2, a=0.7, b=0.5,
    // and 0.2 is skipped.
    if (byIdentifier)
        std::stable_sort (writes.begin(), writes.end(),
                          [] (const Write& a, const Write& b) { return a.id.toString().compare (b.id.toString()) < 0; });

    for (std::size_t i = 0; i < writes.size(); ++i)
    {
        // Of the writes to one identifier, the one queued last holds.
        if (byIdentifier && i + 1 < writes.size() && writes[i + 1].id == writes[i].id)
            continue;

        write (*writes[i].parameter, writes[i].value);
    }

    writes.clear();
}

void ParameterWrites::write (juce::RangedAudioParameter& parameter, float value)
{
    parameter.beginChangeGesture();
    parameter.setValueNotifyingHost (value);
    parameter.endChangeGesture();
}

} // namespace nrl
