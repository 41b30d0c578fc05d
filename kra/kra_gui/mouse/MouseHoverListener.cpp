/*
 * Passes enter and exit events of a component through one enabled check to the onHover callback.
 */
namespace kra
{
MouseHoverListener::MouseHoverListener (juce::Component* componentToWatch)
    : component (componentToWatch)
{
    // With false, moving onto a nested child counts as leaving the component.
    component->addMouseListener (this, false);
}

MouseHoverListener::~MouseHoverListener()
{
    component->removeMouseListener (this);
}

void MouseHoverListener::mouseEnter (const juce::MouseEvent&)
{
    report (true);
}

void MouseHoverListener::mouseExit (const juce::MouseEvent&)
{
    report (false);
}

void MouseHoverListener::report (bool isOver)
{
    if (component->isEnabled() && onHover)
        onHover (isOver);
}

} // namespace kra
