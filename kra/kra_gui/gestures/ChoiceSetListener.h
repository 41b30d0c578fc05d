#pragma once

namespace kra
{
/** Sets a parameter to one choice index on a left click on the component,
    inside one gesture; clicks count as MouseClickListener counts them. */
class ChoiceSetListener
{
public:
    ChoiceSetListener (juce::Component* component, juce::RangedAudioParameter* parameter, int index);

    /** What a click on the component does: with the left button, sets the
        choice inside one gesture. */
    void click (const juce::ModifierKeys& mods);

private:
    ParameterHandler handler;
    MouseClickListener clickListener;
    int index = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChoiceSetListener)
};

} // namespace kra
