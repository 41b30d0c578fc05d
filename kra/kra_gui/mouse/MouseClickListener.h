#pragma once

namespace kra
{
/** Turns a mouse-up over a component (or any of its nested children) into a
    call of onClick with the event's modifier keys. On a mouse-up the keys
    still carry the released button, so a client can tell a left click from
    others. Nothing is reported while the component or a parent is disabled.

    The component must outlive the listener. Message thread only.
*/
class MouseClickListener : public juce::MouseListener
{
public:
    explicit MouseClickListener (juce::Component* component);
    ~MouseClickListener() override;

    void mouseUp (const juce::MouseEvent& e) override;

    std::function<void (const juce::ModifierKeys&)> onClick;

private:
    juce::Component* component = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MouseClickListener)
};

} // namespace kra
