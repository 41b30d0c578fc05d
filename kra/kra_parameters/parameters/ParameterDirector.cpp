/*
 * Appends a record with its essential fields set and returns a reference to it, so the caller can
 * fill in names, text functions and the on-change function in place before a creation handler
 * reads it.
 */
namespace kra
{
FloatParameterOptions& ParameterDirector::addFloat (const juce::Identifier& identifier,
                                                    const juce::NormalisableRange<float>& range,
                                                    float defaultValue)
{
    auto& options = floatParameters.emplace_back();
    options.identifier = identifier;
    options.range = range;
    options.defaultValue = defaultValue;
    return options;
}

BoolParameterOptions& ParameterDirector::addBool (const juce::Identifier& identifier, bool defaultValue)
{
    auto& options = boolParameters.emplace_back();
    options.identifier = identifier;
    options.defaultValue = defaultValue;
    return options;
}

// The default is a zero-based index, not a normalised value: index 1 of three choices later
// becomes 0.5 on the range 0 to 2.
ChoiceParameterOptions& ParameterDirector::addChoice (const juce::Identifier& identifier,
                                                      const juce::StringArray& choices,
                                                      int defaultIndex)
{
    auto& options = choiceParameters.emplace_back();
    options.identifier = identifier;
    options.choices = choices;
    options.defaultIndex = defaultIndex;
    return options;
}

} // namespace kra
