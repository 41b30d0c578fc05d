#pragma once

namespace kra
{
/** Sets a parameter to one choice index on a left click on the component,
    inside one gesture; clicks count as MouseClickListener counts them. */
class ChoiceSetListener
{
public:
    ChoiceSetListener (juce::Component* component, juce::RangedAudioParameter* parameter, int index);

private:
    ParameterHandler handler;
    MouseClickListener clickListener;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChoiceSetListener)
};

} // namespace kra
