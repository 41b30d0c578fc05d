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
}

void FixedWindowSize::componentMovedOrResized (juce::Component& changed, bool, bool wasResized)
{
    if (&changed == &component && wasResized && width > 0
        && (component.getWidth() != width || component.getHeight() != height))
    {
        component.setSize (width, height);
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
    // maximum. JUCE sets them too, but then replaces its size hints without
    // them whenever it moves or resizes the window, and it moves a new window
    // once more at its first paint: a paint that is due is done first.
    if (window != nullptr)
    {
        if (auto* peer = window->getPeer(); peer != nullptr && (peer->getStyleFlags() & juce::ComponentPeer::windowIsResizable) == 0)
        {
            if (peer != firstPainted && window->isShowing())
            {
                peer->performAnyPendingRepaintsNow();
                firstPainted = peer;
            }

            auto* system = juce::XWindowSystem::getInstance();
            system->updateConstraints ((::Window) peer->getNativeHandle());

            const juce::XWindowSystemUtilities::ScopedXLock lock;
            juce::X11Symbols::getInstance()->xFlush (system->getDisplay());
        }
    }
   #endif
}

} // namespace nrl
