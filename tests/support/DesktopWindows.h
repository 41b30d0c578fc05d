#pragma once

#include <optional>

/** Real windows under a bare X server. JUCE looks up the window manager's
    atoms (WM_PROTOCOLS and the like) only if they exist, and stops the
    process with an X error when they do not, which is the case under an X
    server without a window manager, as in CI. Interning them first, on a
    connection of our own that stays open, lets windows go on the desktop.
    JUCE reads them when it first connects, so this runs before anything
    asks JUCE for a display: the tests' main calls it. It also makes X
    errors non-fatal, as a host does, and counts them. False when no
    display can be opened. */
namespace nrltest
{
bool prepareDesktopForWindows();

/** Prints the X errors counted since prepareDesktopForWindows, by kind, to
    the standard error stream; returns how many there were. */
int reportDesktopErrors();

/** What a window's size hints tell the window manager. */
struct SizeLimits
{
    int minWidth, minHeight, maxWidth, maxHeight;
};

/** The minimum and maximum size of a window (a peer's native handle) as the
    window manager reads them; nothing when the hints give neither. Reads
    on a connection of its own: let JUCE's event loop run first, so that
    what JUCE asked for has reached the server. */
std::optional<SizeLimits> readSizeLimits (void* nativeWindow);
}
