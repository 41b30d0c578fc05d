#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

namespace nrl
{
/** Keeps a component at the one size its owner sets, and makes the window
    holding it tell the window manager so.

    The component's size follows only its owner: a resize from outside (a
    host, or a window that was dragged to another size) is undone at once,
    once. When the same outside size comes back, whoever imposes it insists
    (a tiling window manager, a host with a size of its own) and the
    component keeps it: the owner then lays out its content at its own size
    within. A new size from the owner asks again. JUCE's windows with their
    own title bar (the Standalone's) announce no size limits on Linux, so a
    window manager would let them be dragged to any size; after every change
    of the window's bounds its minimum and maximum size are set to the size
    it has. When such a window is shown,
    its title bar is brought onto the screen. Message thread only. */
class FixedWindowSize : private juce::ComponentListener
{
public:
    explicit FixedWindowSize (juce::Component& component);
    ~FixedWindowSize() override;

    /** The size the component keeps; call before resizing it. */
    void setSize (int width, int height);

    /** False while the component holds a size imposed from outside. */
    bool hasOwnSize() const noexcept;

private:
    void componentMovedOrResized (juce::Component& changed, bool wasMoved, bool wasResized) override;
    void componentParentHierarchyChanged (juce::Component& changed) override;
    void componentVisibilityChanged (juce::Component& changed) override;

    void followWindow();
    void keepTitleBarOnScreen();
    void announceToWindowManager();

    juce::Component& component;
    juce::Component::SafePointer<juce::Component> window;
    /** The window's peer whose first paint is done. */
    const juce::ComponentPeer* firstPainted = nullptr;
    int width = 0;
    int height = 0;
    /** The outside size last undone, since the owner's last size. */
    std::optional<juce::Point<int>> undoneSize;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FixedWindowSize)
};

} // namespace nrl
