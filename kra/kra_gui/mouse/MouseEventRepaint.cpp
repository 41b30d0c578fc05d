/*
 * Registers itself on a component and answers each overridden mouse callback with a repaint of
 * that whole component.
 */
namespace kra
{
MouseEventRepaint::MouseEventRepaint (juce::Component* componentToRepaint)
    : component (componentToRepaint)
{
    // True also delivers the events of nested children, so the watched component redraws even
    // while the pointer is on a child.
    component->addMouseListener (this, true);
}

MouseEventRepaint::~MouseEventRepaint()
{
    // The component holds a plain pointer to this listener, which must not stay behind.
    component->removeMouseListener (this);
}

void MouseEventRepaint::mouseMove (const juce::MouseEvent&) { component->repaint(); }
void MouseEventRepaint::mouseEnter (const juce::MouseEvent&) { component->repaint(); }
void MouseEventRepaint::mouseExit (const juce::MouseEvent&) { component->repaint(); }
void MouseEventRepaint::mouseDown (const juce::MouseEvent&) { component->repaint(); }
void MouseEventRepaint::mouseDrag (const juce::MouseEvent&) { component->repaint(); }
void MouseEventRepaint::mouseUp (const juce::MouseEvent&) { component->repaint(); }
void MouseEventRepaint::mouseDoubleClick (const juce::MouseEvent&) { component->repaint(); }
void MouseEventRepaint::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) { component->repaint(); }

} // namespace kra
