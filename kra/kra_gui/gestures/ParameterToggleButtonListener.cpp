/*
 * Flips the parameter through its handler on a left-button release, with begin, write and end in
 * one call, so no gesture stays open between mouse events.
 */
namespace kra
{
ParameterToggleButtonListener::ParameterToggleButtonListener (juce::Component* componentToWatch,
                                                              juce::RangedAudioParameter* parameter)
    : handler (parameter),
      component (componentToWatch)
{
    component->addMouseListener (this, true);
}

ParameterToggleButtonListener::~ParameterToggleButtonListener()
{
    component->removeMouseListener (this);
}

void ParameterToggleButtonListener::mouseUp (const juce::MouseEvent& e)
{
    if (! component->isEnabled() || ! e.mods.isLeftButtonDown())
        return;

    handler.gestureBegin();
    // Exactly 0.5 counts as off and goes to 1.
    handler.gestureSetValue (handler.gestureGetValue() > 0.5f ? 0.0f : 1.0f);
    handler.gestureEnd();
}

} // namespace kra
