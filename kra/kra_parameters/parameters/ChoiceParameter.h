#pragma once

namespace kra
{
/** A parameter choosing one of n texts, on the real range 0 to n - 1 with
    interval 1. Its texts come from the choices, cut to the host's length. */
class ChoiceParameter : public Parameter
{
public:
    ChoiceParameter (const juce::Identifier& identifier,
                     const juce::String& name,
                     const juce::String& shortName,
                     const juce::String& label,
                     const juce::StringArray& choices,
                     int defaultIndex,
                     const OnChangeFunction& onChange,
                     int versionHint);

    ~ChoiceParameter() override;

    bool isDiscrete() const override { return true; }

    juce::String getText (float normalisedValue, int maximumStringLength) const override;
    /** The first exactly equal choice; an unknown text gives the first choice. */
    float getValueForText (const juce::String& text) const override;

    const juce::StringArray& getChoices() const noexcept { return choices; }

private:
    juce::StringArray choices;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChoiceParameter)
};

} // namespace kra
