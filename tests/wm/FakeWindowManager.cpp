/*
 * Plays the window manager's part in the X protocol on a private connection. The constructor
 * claims the root window's structure requests and, if the server grants them, starts a thread that
 * answers map and configure requests until the destructor stops it. That thread alone uses the
 * connection while it runs; the tests' thread sees its progress through the atomic counters. The
 * two free functions each open a connection of their own for a single call.
 */
#include "FakeWindowManager.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <poll.h>
#include <set>

namespace nrltest
{
namespace
{
    // An Xlib error handler gets no user data, so the refusal reaches the constructor through this
    // variable.
    bool redirectRefused = false;

    // Returning lets the process go on, where Xlib's default handler would end it. Errors other
    // than BadAccess are dropped while this is installed.
    int noteRefusal (Display*, XErrorEvent* error)
    {
        redirectRefused = redirectRefused || error->error_code == BadAccess;
        return 0;
    }

    Display* asDisplay (void* display)
    {
        return static_cast<Display*> (display);
    }

    /** What a manager tells a client whose request it did not carry out, or
        carried out in its own way: the window's real geometry. */
    void sendGeometry (Display* display, Window window, FakeWindowManager::Geometry geometry)
    {
        XEvent event {};
        event.xconfigure.type = ConfigureNotify;
        event.xconfigure.display = display;
        event.xconfigure.event = window;
        event.xconfigure.window = window;
        event.xconfigure.x = geometry.x;
        event.xconfigure.y = geometry.y;
        event.xconfigure.width = geometry.width;
        event.xconfigure.height = geometry.height;
        event.xconfigure.border_width = 0;
        event.xconfigure.above = None;
        event.xconfigure.override_redirect = False;
        // The event goes to the clients that listen for structure changes on this window, and it
        // changes nothing about the window itself.
        XSendEvent (display, window, False, StructureNotifyMask, &event);
    }

    /** The request's size within the window's minimum and maximum hints. */
    void clampToHints (Display* display, Window window, int& width, int& height)
    {
        XSizeHints hints {};
        long supplied = 0;

        // A window without size hints keeps the size it asked for.
        if (XGetWMNormalHints (display, window, &hints, &supplied) == 0)
            return;

        if ((hints.flags & PMinSize) != 0)
        {
            width = std::max (width, hints.min_width);
            height = std::max (height, hints.min_height);
        }

        // Applied after the minimum, so the maximum wins if the two conflict. A request for 800
        // with both limits at 1000 becomes 1000.
        if ((hints.flags & PMaxSize) != 0)
        {
            width = std::min (width, hints.max_width);
            height = std::min (height, hints.max_height);
        }
    }
} // namespace

FakeWindowManager::FakeWindowManager (Answer answerToGive, Geometry tileToGive)
    : answer (answerToGive), tile (tileToGive)
{
    auto* own = XOpenDisplay (nullptr);

    // Without a display, running stays false and no thread starts.
    if (own == nullptr)
        return;

    display = own;

    // Only one client may redirect the root's structure requests: the
    // selection fails with BadAccess while another manager runs.
    XSync (own, False);
    // The sync above has already delivered errors of earlier requests to the previous handler, so
    // the flag records this selection only.
    redirectRefused = false;
    auto* previous = XSetErrorHandler (noteRefusal);
    XSelectInput (own, DefaultRootWindow (own), SubstructureRedirectMask | SubstructureNotifyMask);
    // XSelectInput is merely buffered. This waits for the server's verdict while noteRefusal is
    // still installed; without it the error could arrive after the handler is put back.
    XSync (own, False);
    XSetErrorHandler (previous);

    running = ! redirectRefused;

    if (running)
        thread = std::thread ([this] { run(); });
}

FakeWindowManager::~FakeWindowManager()
{
    // The order matters: the thread must have ended before its connection is closed. It was never
    // started if the screen was not taken over, hence the joinable check.
    stopping = true;

    if (thread.joinable())
        thread.join();

    if (display != nullptr)
        XCloseDisplay (asDisplay (display));
}

void FakeWindowManager::run()
{
    auto* own = asDisplay (display);
    std::set<Window> managed;
    pollfd connection { ConnectionNumber (own), POLLIN, 0 };

    while (! stopping)
    {
        // The queue is emptied before the poll below, because events that Xlib has already read no
        // longer make the socket readable.
        while (XPending (own) > 0)
        {
            XEvent event {};
            XNextEvent (own, &event);

            if (event.type == MapRequest)
            {
                const auto window = event.xmaprequest.window;
                // From here on the window's configure requests are counted and follow the chosen
                // answer. Those sent before its first map are granted as asked.
                managed.insert (window);

                // Placed before it is mapped, so the window first appears in its tile. The
                // redirection does not apply to the manager's own requests.
                if (answer == Answer::imposeTile)
                    XMoveResizeWindow (own, window, tile.x, tile.y, (unsigned) tile.width, (unsigned) tile.height);

                XMapWindow (own, window);

                if (answer == Answer::imposeTile)
                    sendGeometry (own, window, tile);

                ++mappedWindows;
            }
            else if (event.type == ConfigureRequest)
            {
                const auto& request = event.xconfigurerequest;

                // Counted before the limit is checked, so request 300 is still answered and
                // request 301 is not.
                if (managed.count (request.window) > 0)
                    ++configureRequests;

                if (managed.count (request.window) > 0 && answer == Answer::imposeTile)
                {
                    // Then it falls silent, so that a window that would
                    // answer for ever lets its message loop return and its
                    // test fail instead of hanging.
                    if (configureRequests <= AnswerLimit)
                        sendGeometry (own, request.window, tile);
                }
                else
                {
                    // As asked, within the size hints once the window is managed.
                    auto width = request.width;
                    auto height = request.height;

                    if (managed.count (request.window) > 0)
                        clampToHints (own, request.window, width, height);

                    // Every field is filled in, but the server reads only those the request's
                    // value mask names, so a client that only moves its window keeps its size.
                    XWindowChanges changes {};
                    changes.x = request.x;
                    changes.y = request.y;
                    changes.width = width;
                    changes.height = height;
                    changes.border_width = request.border_width;
                    changes.sibling = request.above;
                    changes.stack_mode = request.detail;
                    XConfigureWindow (own, request.window, (unsigned) request.value_mask, &changes);
                }
            }
            else if (event.type == DestroyNotify)
            {
                // The server may give a destroyed window's id to a new one, which must not count
                // as managed before it is mapped.
                managed.erase (event.xdestroywindow.window);
            }
        }

        // Sends the buffered answers before the thread sleeps; clients would otherwise wait for
        // them.
        XFlush (own);
        // Wakes on new events or after 5 ms, so the stop flag is noticed soon even when no window
        // does anything.
        poll (&connection, 1, 5);
    }
}

void parkPointer (int x, int y)
{
    if (auto* own = XOpenDisplay (nullptr))
    {
        // With the root as destination, x and y are absolute screen coordinates; no source window
        // means the move is unconditional.
        XWarpPointer (own, None, DefaultRootWindow (own), 0, 0, 0, 0, x, y);
        XSync (own, False);
        XCloseDisplay (own);
    }
}

FakeWindowManager::Geometry readWindowGeometry (void* nativeWindow)
{
    auto* own = XOpenDisplay (nullptr);

    if (own == nullptr || nativeWindow == nullptr)
    {
        if (own != nullptr)
            XCloseDisplay (own);

        return { 0, 0, 0, 0 };
    }

    Window root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    const auto found = XGetGeometry (own, (Window) nativeWindow, &root, &x, &y, &width, &height, &border, &depth) != 0;
    XCloseDisplay (own);

    // The position is relative to the window's parent, and the size leaves the border out.
    return found ? FakeWindowManager::Geometry { x, y, (int) width, (int) height } : FakeWindowManager::Geometry { 0, 0, 0, 0 };
}
} // namespace nrltest
