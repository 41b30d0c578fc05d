#pragma once

namespace kra
{
/** An on/off parameter on the range 0 to 1. It keeps JUCE's non-boolean,
    continuous flags and reports one step, as stored sessions expect. */
class BoolParameter : public Parameter
{
public:
    BoolParameter (const juce::Identifier& identifier,
                   const juce::String& name,
                   const juce::String& shortName,
                   const juce::String& label,
                   bool defaultValue,
                   ValueToTextFunction valueToText,
                   TextToValueFunction textToValue,
                   OnChangeFunction onChange,
                   int versionHint);

    ~BoolParameter() override;

    int getNumSteps() const override { return 1; }

    /** "true" above 0.5, else "false". */
    static juce::String BoolParameterToStringFn (const Parameter&, float normalisedValue);
    /** 1 for exactly "true", else 0. */
    static float BoolParameterFromStringFn (const Parameter&, const juce::String& text);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BoolParameter)
};

} // namespace kra
