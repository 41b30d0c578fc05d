#include "DesktopWindows.h"

// Kept apart from JUCE's headers: Xlib's macros clash with their names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace nrltest
{
namespace
{
    // Windows of other test processes come and go on the same display; a
    // request that names one just destroyed (JUCE asks whether the focused
    // window is one of its own) fails with BadWindow, which Xlib's default
    // handler turns into an exit. JUCE installs its own quiet handler only
    // in standalone applications, as hosts do for plug-ins.
    int ignoreError (Display*, XErrorEvent*)
    {
        return 0;
    }

    Display* ownDisplay = nullptr;
} // namespace

bool prepareDesktopForWindows()
{
    static const bool prepared = []
    {
        XSetErrorHandler (ignoreError);

        auto* display = ownDisplay = XOpenDisplay (nullptr);

        if (display == nullptr)
            return false;

        // Every atom that JUCE's X11 window code asks for only if it exists.
        const char* const names[] = {
            "KWM_WIN_DECORATION", "WM_CHANGE_STATE", "WM_DELETE_WINDOW", "WM_PROTOCOLS", "WM_STATE", "WM_TAKE_FOCUS",
            "_KDE_NET_WM_WINDOW_TYPE_OVERRIDE", "_MOTIF_WM_HINTS", "_NET_ACTIVE_WINDOW", "_NET_FRAME_EXTENTS",
            "_NET_WM_ACTION_CLOSE", "_NET_WM_ACTION_FULLSCREEN", "_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_RESIZE",
            "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_ICON", "_NET_WM_PID", "_NET_WM_PING", "_NET_WM_STATE",
            "_NET_WM_STATE_ABOVE", "_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_HIDDEN", "_NET_WM_STATE_MAXIMIZED_HORZ",
            "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_USER_TIME", "_NET_WM_WINDOW_TYPE",
            "_NET_WM_WINDOW_TYPE_COMBO", "_NET_WM_WINDOW_TYPE_NORMAL", "_NET_WORKAREA", "_WIN_HINTS",
        };

        for (const auto* name : names)
            XInternAtom (display, name, False);

        // Left open: a server without other clients resets when the last one
        // goes, and forgets its atoms.
        XSync (display, False);
        return true;
    }();

    return prepared;
}

std::optional<SizeLimits> readSizeLimits (void* nativeWindow)
{
    if (! prepareDesktopForWindows() || nativeWindow == nullptr)
        return std::nullopt;

    XSync (ownDisplay, False);
    XSizeHints hints {};
    long supplied = 0;

    if (XGetWMNormalHints (ownDisplay, (Window) nativeWindow, &hints, &supplied) == 0
        || (hints.flags & (PMinSize | PMaxSize)) != (PMinSize | PMaxSize))
        return std::nullopt;

    return SizeLimits { hints.min_width, hints.min_height, hints.max_width, hints.max_height };
}

} // namespace nrltest
