#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace nrl
{
/** Fills a path pixel for pixel as Graphics::fillPath does with JUCE's
    software renderer: from the renderer's own edge table, cut by its own
    clip, with its own arithmetic. Only each run of pixels that take one
    colour at one coverage is blended several pixels at a time, where the
    renderer blends one pixel after another. For a solid colour or a linear
    gradient on an ARGB target; anything else goes to Graphics::fillPath. */
class PathFill
{
public:
    static void fill (juce::Graphics& g, const juce::Path& path);

    /** The same where g draws with the software renderer on an ARGB target
        with a solid colour or a linear gradient; false, with g untouched,
        for anything else. */
    static bool fillAsTheRenderer (juce::Graphics& g, const juce::Path& path);

    /** Blends colour over dest[0] to dest[width - 1], with the result that
        PixelARGB::blend (colour) gives on each of them. */
    static void blendRun (juce::PixelARGB* dest, int width, juce::PixelARGB colour) noexcept;
};

} // namespace nrl
