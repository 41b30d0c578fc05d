#pragma once

namespace kra
{
/** Toggles a parameter between 0 and 1 on a left-button release anywhere
    after a press on the component (or its nested children), inside one
    gesture. Values above 0.5 count as on.

    The component must outlive the listener. Message thread only.
*/
class ParameterToggleButtonListener : public juce::MouseListener
{
public:
    ParameterToggleButtonListener (juce::Component* component, juce::RangedAudioParameter* parameter);
    ~ParameterToggleButtonListener() override;

    void mouseUp (const juce::MouseEvent& e) override;

private:
    ParameterHandler handler;
    juce::Component* component = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParameterToggleButtonListener)
};

} // namespace kra
