/*
 * Builds an on/off parameter on top of Parameter's float storage, falling back to its own
 * "true"/"false" conversions when the caller passes an empty function.
 */
namespace kra
{
// Nothing rounds the value to 0 or 1: a host that sets 0.3 makes the on-change function receive
// 0.3, so the receiver has to apply its own threshold.
BoolParameter::BoolParameter (const juce::Identifier& identifier,
                              const juce::String& name,
                              const juce::String& shortName,
                              const juce::String& label,
                              bool defaultValue,
                              ValueToTextFunction valueToText,
                              TextToValueFunction textToValue,
                              OnChangeFunction onChange,
                              int versionHint)
    : Parameter (identifier,
                 name,
                 shortName,
                 label,
                 juce::NormalisableRange<float> (0.0f, 1.0f, 0.0f, 1.0f),
                 defaultValue ? 1.0f : 0.0f,
                 valueToText ? std::move (valueToText) : ValueToTextFunction (&BoolParameterToStringFn),
                 textToValue ? std::move (textToValue) : TextToValueFunction (&BoolParameterFromStringFn),
                 std::move (onChange),
                 versionHint)
{
}

BoolParameter::~BoolParameter() = default;

// The test is strict, so exactly 0.5 reads "false".
juce::String BoolParameter::BoolParameterToStringFn (const Parameter&, float normalisedValue)
{
    return normalisedValue > 0.5f ? "true" : "false";
}

// Case and spacing count: "True", "1" and "on" all give 0.
float BoolParameter::BoolParameterFromStringFn (const Parameter&, const juce::String& text)
{
    return text == "true" ? 1.0f : 0.0f;
}

} // namespace kra
