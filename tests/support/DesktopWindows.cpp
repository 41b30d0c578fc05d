#include "DesktopWindows.h"

// Kept apart from JUCE's headers: Xlib's macros clash with their names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <array>
#include <cstdio>

namespace nrltest
{
namespace
{
    /** How often one kind of error (its code and the failed request) came. */
    struct ErrorCount
    {
        int errorCode = 0, requestCode = 0, count = 0;
    };

    // A fixed table: the handler runs inside Xlib calls and allocates nothing.
    std::array<ErrorCount, 32> errorCounts {};
    int otherErrors = 0;
    Display* ownDisplay = nullptr;

    // Windows of other test processes come and go on the same display; a
    // request that names one just destroyed (JUCE asks whether the focused
    // window is one of its own) fails with BadWindow, which Xlib's default
    // handler turns into an exit. JUCE installs its own quiet handler only
    // in standalone applications, as hosts do for plug-ins. Errors are
    // counted so that the end of the run shows them.
    int countError (Display*, XErrorEvent* error)
    {
        for (auto& entry : errorCounts)
        {
            if (entry.count == 0)
            {
                entry = { error->error_code, error->request_code, 0 };
            }

            if (entry.errorCode == error->error_code && entry.requestCode == error->request_code)
            {
                ++entry.count;
                return 0;
            }
        }

        ++otherErrors;
        return 0;
    }
} // namespace

bool prepareDesktopForWindows()
{
    static const bool prepared = []
    {
        XSetErrorHandler (countError);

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

int reportDesktopErrors()
{
    int total = otherErrors;

    for (const auto& entry : errorCounts)
        total += entry.count;

    if (total == 0)
        return 0;

    std::fprintf (stderr, "X errors during the run: %d\n", total);

    for (const auto& entry : errorCounts)
    {
        if (entry.count == 0)
            break;

        char text[128] = "unknown";

        if (ownDisplay != nullptr)
            XGetErrorText (ownDisplay, entry.errorCode, text, (int) sizeof (text));

        std::fprintf (stderr, "  %d x %s (error %d) from request %d\n", entry.count, text, entry.errorCode, entry.requestCode);
    }

    if (otherErrors > 0)
        std::fprintf (stderr, "  %d of other kinds\n", otherErrors);

    return total;
}

} // namespace nrltest
