// Declares JUCE's X11 window system, whose call sets a window's size hints.
// Only here: Xlib's macros clash with names elsewhere.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "FixedWindowSize.h"

namespace nrl
{
FixedWindowSize::FixedWindowSize (juce::Component& componentToKeep)
    : component (componentToKeep)
{
    component.addComponentListener (this);
    followWindow();
}

FixedWindowSize::~FixedWindowSize()
{
    if (window != nullptr && window.getComponent() != &component)
        window->removeComponentListener (this);

    component.removeComponentListener (this);
}

void FixedWindowSize::setSize (int newWidth, int newHeight)
{
    width = newWidth;
    height = newHeight;
    undoneSize.reset();
}

bool FixedWindowSize::hasOwnSize() const noexcept
{
    return width <= 0 || (component.getWidth() == width && component.getHeight() == height);
}

void FixedWindowSize::componentMovedOrResized (juce::Component& changed, bool, bool wasResized)
{
    if (&changed == &component && wasResized && ! hasOwnSize())
    {
        // Undoing the same size again would only ask once more: a tiling
        // window manager, or a host, that answers with its own size would
        // impose it again for ever, each round a new request.
        const juce::Point<int> size { component.getWidth(), component.getHeight() };

        if (undoneSize != size)
        {
            undoneSize = size;
            component.setSize (width, height);
        }

        return;
    }

    if (&changed == window.getComponent())
        announceToWindowManager();
}

void FixedWindowSize::componentParentHierarchyChanged (juce::Component&)
{
    followWindow();
}

void FixedWindowSize::componentVisibilityChanged (juce::Component& changed)
{
    if (&changed != window.getComponent())
        return;

    keepTitleBarOnScreen();
    announceToWindowManager();
}

void FixedWindowSize::keepTitleBarOnScreen()
{
    // The Standalone centres its window on the screen at the first start,
    // so a window larger than the screen (a high zoom on a small one) would
    // open with its title bar above the top, out of reach.
    auto* frame = dynamic_cast<juce::ResizableWindow*> (window.getComponent());

    if (frame == nullptr || ! frame->isOnDesktop() || ! frame->isVisible())
        return;

    const auto bounds = frame->getScreenBounds();

    if (const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (bounds))
    {
        const auto area = display->userArea;

        if (bounds.getX() < area.getX() || bounds.getY() < area.getY())
            frame->setTopLeftPosition (std::max (bounds.getX(), area.getX()), std::max (bounds.getY(), area.getY()));
    }
}

void FixedWindowSize::followWindow()
{
    auto* top = component.getTopLevelComponent();

    if (top != window.getComponent())
    {
        if (window != nullptr && window.getComponent() != &component)
            window->removeComponentListener (this);

        window = top;

        if (top != &component)
            top->addComponentListener (this);
    }

    announceToWindowManager();
}

void FixedWindowSize::announceToWindowManager()
{
   #if JUCE_LINUX || JUCE_BSD
    // A window JUCE made not resizable gets its current size as minimum and
    // maximum. JUCE replaces its size hints without them whenever it moves or
    // resizes the window, and it moves a new window once more at its first
    // paint: a paint that is due is done first. JUCE's own hints for such a
    // window are its logical size, which is not the window's size in pixels
    // under a desktop scale; these are what the window is given.
    if (window != nullptr)
    {
        if (auto* peer = window->getPeer(); peer != nullptr && (peer->getStyleFlags() & juce::ComponentPeer::windowIsResizable) == 0)
        {
            if (peer != firstPainted && window->isShowing())
            {
                peer->performAnyPendingRepaintsNow();
                firstPainted = peer;
            }

            const auto pixels = juce::Desktop::getInstance().getDisplays().logicalToPhysical (peer->getBounds());
            auto* display = juce::XWindowSystem::getInstance()->getDisplay();
            auto* x11 = juce::X11Symbols::getInstance();
            const juce::XWindowSystemUtilities::ScopedXLock lock;

            if (auto* hints = x11->xAllocSizeHints())
            {
                hints->min_width = hints->max_width = std::max (1, pixels.getWidth());
                hints->min_height = hints->max_height = std::max (1, pixels.getHeight());
                hints->flags = PMinSize | PMaxSize;
                x11->xSetWMNormalHints (display, (::Window) peer->getNativeHandle(), hints);
                x11->xFree (hints);
            }

            x11->xFlush (display);
        }
    }
   #endif
}

} // namespace nrl
