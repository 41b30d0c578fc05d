/*
 * Holds the identifiers under which NimBrelProcessor registers its slot types, mix and bypass, and
 * turns a slot's choice value into an effect type.
 */
#include "EffectChainParameters.h"

#include <cmath>

namespace nrl
{
const juce::Identifier EffectChainParameters::ProcessorType1 { "ProcessorType1" };
const juce::Identifier EffectChainParameters::ProcessorType2 { "ProcessorType2" };
const juce::Identifier EffectChainParameters::ProcessorType3 { "ProcessorType3" };
const juce::Identifier EffectChainParameters::Mix { "Mix" };
const juce::Identifier EffectChainParameters::BypassParameter { "Bypass" };

IEffectProcessor::Type EffectChainParameters::slotTypeFromValue (float value) noexcept
{
    // NaN is caught first, because both range comparisons below would be false for it and it would
    // reach the integer cast.
    if (std::isnan (value))
        return IEffectProcessor::Type::None;

    // Anything that rounds outside 0 .. 6 names no type; the slot stays empty.
    const auto rounded = std::round (value);
    constexpr auto noType = static_cast<IEffectProcessor::Type> (7);

    // The test follows the rounding, so -0.4 still gives None and 6.4 gives Filter, while 6.5
    // rounds to 7 and is refused.
    if (rounded < 0.0f || rounded > 6.0f)
        return noType;

    return static_cast<IEffectProcessor::Type> (static_cast<std::uint64_t> (rounded));
}

} // namespace nrl
