namespace kra
{
MouseClickListener::MouseClickListener (juce::Component* componentToWatch)
    : component (componentToWatch)
{
    component->addMouseListener (this, true);
}

MouseClickListener::~MouseClickListener()
{
    component->removeMouseListener (this);
}

void MouseClickListener::mouseUp (const juce::MouseEvent& e)
{
    if (! component->isEnabled() || ! onClick)
        return;

    // Events of nested children arrive in the child's coordinates.
    if (! component->getLocalBounds().toFloat().contains (e.getEventRelativeTo (component).position))
        return;

    onClick (e.mods);
}

} // namespace kra
