namespace kra
{
ChoiceSetListener::ChoiceSetListener (juce::Component* component, juce::RangedAudioParameter* parameter, int index)
    : handler (parameter),
      clickListener (component)
{
    clickListener.onClick = [this, index] (const juce::ModifierKeys& mods)
    {
        if (! mods.isLeftButtonDown())
            return;

        handler.gestureBegin();
        handler.gestureSetRangedValue ((float) index);
        handler.gestureEnd();
    };
}

} // namespace kra
