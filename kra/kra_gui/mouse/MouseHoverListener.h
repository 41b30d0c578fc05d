#pragma once

namespace kra
{
/** Reports the pointer entering (true) and leaving (false) one component;
    its children's events are not listened to. Nothing is reported while the
    component or a parent is disabled.

    The component must outlive the listener. Message thread only.
*/
class MouseHoverListener : public juce::MouseListener
{
public:
    explicit MouseHoverListener (juce::Component* component);
    ~MouseHoverListener() override;

    void mouseEnter (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;

    std::function<void (bool)> onHover;

private:
    void report (bool isOver);

    juce::Component* component = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MouseHoverListener)
};

} // namespace kra
