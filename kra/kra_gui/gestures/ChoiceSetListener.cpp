namespace kra
{
ChoiceSetListener::ChoiceSetListener (juce::Component* component, juce::RangedAudioParameter* parameter, int indexToSet)
    : handler (parameter),
      clickListener (component),
      index (indexToSet)
{
    clickListener.onClick = [this] (const juce::ModifierKeys& mods) { click (mods); };
}

void ChoiceSetListener::click (const juce::ModifierKeys& mods)
{
    if (! mods.isLeftButtonDown())
        return;

    handler.gestureBegin();
    handler.gestureSetRangedValue ((float) index);
    handler.gestureEnd();
}

} // namespace kra
