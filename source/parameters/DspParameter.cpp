/*
 * Registers a base value on the public director and one amount per poly modulator on the internal
 * one, then mixes them into one value per voice. The directors' callbacks write base and amounts,
 * and calculateValues reads those fields together with the coordinate spans to fill values.
 */
#include "DspParameter.h"

namespace nrl
{
DspParameter::DspParameter (ParameterDirector& director,
                            const ParameterId& id,
                            float defaultValue,
                            const kra::ValueToTextFunction& valueToText,
                            const kra::TextToValueFunction& textToValue)
{
    auto& baseOptions = director.publicDirector.addFloat (id.toIdentifier(),
                                                          juce::NormalisableRange<float> (0.0f, 1.0f, 0.0f, 1.0f),
                                                          defaultValue);
    baseOptions.name = id.name;
    // The constructor passes the default to the director only; base holds 0 until this callback
    // runs.
    baseOptions.onChange = [this] (float value) { base = value; };
    baseOptions.valueToText = valueToText;
    baseOptions.textToValue = textToValue;

    for (std::size_t k = 0; k < PolyModulators::Size; ++k)
    {
        const ParameterId amountId (id.name, id.modClass, PolyModulators::IdNames[k].name);
        auto& amountOptions = director.internalDirector.addFloat (amountId.toIdentifier(),
                                                                  juce::NormalisableRange<float> (-1.0f, 1.0f, 0.0f, 1.0f),
                                                                  0.0f);
        // The index k is captured by value, tying each callback to the slot of its modulator's
        // position in IdNames.
        amountOptions.onChange = [this, k] (float value) { amounts[k] = value; };
    }
}

void DspParameter::calculateValues (std::span<const float> x1,
                                    std::span<const float> y1,
                                    std::span<const float> x2,
                                    std::span<const float> y2,
                                    std::span<const float> x3,
                                    std::span<const float> y3) noexcept
{
    // Every span bounds the loop, not only the first two, so no coordinate is
    // read past its end.
    const auto n = std::min ({ x1.size(), y1.size(), x2.size(), y2.size(), x3.size(), y3.size(), values.size() });

    for (std::size_t v = 0; v < n; ++v)
    {
        // The amounts are paired with coordinates by position, so this order must match that of
        // PolyModulators::IdNames.
        const auto value = base + amounts[0] * x1[v] + amounts[1] * y1[v] + amounts[2] * x2[v]
                           + amounts[3] * y2[v] + amounts[4] * x3[v] + amounts[5] * y3[v];
        // Only the finished sum is limited: base 0.8 with amount 0.5 on a coordinate of 0.6 makes
        // 1.1 and is stored as 1.0.
        values[v] = juce::jlimit (0.0f, 1.0f, value);
    }
}

} // namespace nrl
