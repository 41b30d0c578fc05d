#pragma once

namespace kra
{
/** Collects parameter definitions, per kind in the order they were added.
    Used on the constructing thread only. A reference returned by an add
    function is valid until the next record of that kind is added. */
class ParameterDirector
{
public:
    FloatParameterOptions& addFloat (const juce::Identifier& identifier,
                                     const juce::NormalisableRange<float>& range,
                                     float defaultValue);
    BoolParameterOptions& addBool (const juce::Identifier& identifier, bool defaultValue);
    ChoiceParameterOptions& addChoice (const juce::Identifier& identifier,
                                       const juce::StringArray& choices,
                                       int defaultIndex);

    std::vector<FloatParameterOptions> floatParameters;
    std::vector<IntParameterOptions> intParameters;
    std::vector<BoolParameterOptions> boolParameters;
    std::vector<ChoiceParameterOptions> choiceParameters;
};

} // namespace kra
