#pragma once

namespace kra
{
/** Repaints a component on every mouse event over it or its nested
    children, enabled or not, so hover and press looks follow the pointer.

    The component must outlive the listener. Message thread only.
*/
class MouseEventRepaint : public juce::MouseListener
{
public:
    explicit MouseEventRepaint (juce::Component* component);
    ~MouseEventRepaint() override;

    void mouseMove (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    juce::Component* component = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MouseEventRepaint)
};

} // namespace kra
