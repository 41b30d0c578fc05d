/*
 * Registers a bipolar base value and one amount per mono modulator, whose callbacks write into
 * this object, and sums them on request with the modulator values passed in.
 */
#include "ModulatedParameter.h"

namespace nrl
{
namespace
{
// Shared by base and amounts; interval 0 means no snapping and skew 1 a linear mapping.
const juce::NormalisableRange<float> BipolarRange { -1.0f, 1.0f, 0.0f, 1.0f };
}

ModulatedParameter::ModulatedParameter (ParameterDirector& director,
                                        const ParameterId& id,
                                        float defaultValue,
                                        const kra::ValueToTextFunction& valueToText,
                                        const kra::TextToValueFunction& textToValue)
{
    auto& baseOptions = director.publicDirector.addFloat (id.toIdentifier(), BipolarRange, defaultValue);
    baseOptions.name = id.name;
    baseOptions.shortName = ParameterId::toDisplayString (id.name);
    baseOptions.onChange = [this] (float value) { base = value; };
    baseOptions.valueToText = valueToText;
    baseOptions.textToValue = textToValue;

    for (std::size_t k = 0; k < MonoModulators::Size; ++k)
    {
        const ParameterId amountId (id.name, id.modClass, MonoModulators::IdNames[k].name);
        auto& amountOptions = director.internalDirector.addFloat (amountId.toIdentifier(), BipolarRange, 0.0f);
        // Slot k must be the modulator's index in IdNames, because getValue pairs amounts and
        // table by index.
        amountOptions.onChange = [this, k] (float value) { amounts[k] = value; };
    }
}

float ModulatedParameter::getValue (const MonoModulators::ValueTable& table) const noexcept
{
    auto value = base;

    for (std::size_t k = 0; k < amounts.size(); ++k)
        value += amounts[k] * table[k];

    // Limiting comes after the whole sum, so opposing amounts can cancel: 0.9 + 0.5 - 0.6 gives
    // 0.8, not 0.4.
    return juce::jlimit (-1.0f, 1.0f, value);
}

} // namespace nrl
