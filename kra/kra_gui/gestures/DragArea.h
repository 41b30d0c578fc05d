#pragma once

namespace kra
{
/** Turns press, drag and release over a component (or its nested children)
    into the life of a drag handler that createDragHandler makes. Presses,
    drags and releases on a disabled component are ignored; a handler left
    by such a release lives until the next press replaces it.

    The component must outlive the area. Message thread only.
*/
class DragArea : public juce::MouseListener
{
public:
    explicit DragArea (juce::Component* component);
    ~DragArea() override;

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;

    /** The handler for a drag that starts with this press, or none. */
    virtual std::unique_ptr<IDragHandler> createDragHandler (const juce::MouseEvent& e);

protected:
    /** Ends the drag in progress. Subclasses whose handlers refer to their
        members call it from their destructor, before those members go. */
    void releaseHandler();

private:
    juce::Component* component = nullptr;
    std::unique_ptr<IDragHandler> handler;
    juce::Point<float> lastPosition;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DragArea)
};

} // namespace kra
