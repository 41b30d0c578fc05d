/*
 * Compares a faster way of filling paths with the renderer's own, pixel by pixel. One test checks
 * the blending of a single run of pixels; the other draws a list of shapes twice over the same
 * noise, once with Graphics::fillPath and once with fillAsTheRenderer, under the fills, clips,
 * scales and layers listed at the end. The fast way reports whether it took the fill, and the
 * answer must match the case as well as the pixels. Random values come from fixed seeds, so a
 * failure repeats on the next run.
 */
#include <gtest/gtest.h>

#include "gui/theme/PathFill.h"

#include <random>

// A path filled the fast way must leave every pixel as Graphics::fillPath
// leaves it, inside the clip and outside it, for every fill, transform and
// clip that the fast way takes; the rest it must leave to fillPath.

namespace
{
// The shapes reach coordinates of about 100, so at a scale of 2 many of them run past these edges
// and the clipping at the image's border is exercised too.
constexpr int Width = 120;
constexpr int Height = 100;

// Noise as the background makes a pixel that was blended wrongly, or touched outside the clip,
// differ from its counterpart. For ARGB the alpha is random too. The image need not be cleared,
// since the loops write each pixel.
juce::Image noiseImage (juce::Image::PixelFormat format, unsigned seed)
{
    juce::Image image (format, Width, Height, false);
    std::mt19937 random (seed);

    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            image.setPixelAt (x, y, juce::Colour ((juce::uint32) random()));

    return image;
}

::testing::AssertionResult samePixels (const juce::Image& expected, const juce::Image& actual)
{
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            if (expected.getPixelAt (x, y) != actual.getPixelAt (x, y))
                return ::testing::AssertionFailure() << "first difference at (" << x << ", " << y << "): "
                                                     << expected.getPixelAt (x, y).toString() << " expected, "
                                                     << actual.getPixelAt (x, y).toString() << " drawn";

    return ::testing::AssertionSuccess();
}

TEST (PathFillRun, BlendsAsEachPixelBlends)
{
    std::mt19937 random (3);

    // The ends of the range matter most: 0x00 must leave the pixels as they were and 0xff must
    // replace them, while the values next to them catch rounding errors.
    for (const juce::uint32 alpha : { 0x00u, 0x01u, 0x0bu, 0x4cu, 0x80u, 0xfeu, 0xffu })
    {
        // Widths from nothing to nine cover an empty run as well as odd and even lengths, in case
        // pixels are blended several at a time.
        for (int width = 0; width <= 9; ++width)
        {
            // Premultiplied, as the renderer's colours are.
            const auto colour = juce::Colour (((juce::uint32) random() & 0x00ffffffu) | alpha << 24).getPixelARGB();
            // Eleven pixels for runs of at most nine that start at index 1: the first and the last
            // are never part of a run and show a write beyond either end.
            std::vector<juce::PixelARGB> expected (11), actual;

            for (auto& pixel : expected)
                pixel = juce::Colour ((juce::uint32) random()).getPixelARGB();

            actual = expected;

            for (int x = 1; x <= width; ++x)
                expected[(std::size_t) x].blend (colour);

            nrl::PathFill::blendRun (actual.data() + 1, width, colour);

            // Compares the pixels around the run too, not just those inside it.
            for (std::size_t x = 0; x < expected.size(); ++x)
                ASSERT_EQ (expected[x].getNativeARGB(), actual[x].getNativeARGB()) << "alpha " << alpha << ", width " << width << ", pixel " << x;
        }
    }
}

enum class Fill
{
    Solid,
    Opaque,
    Vertical,
    Diagonal,
    Radial
};

enum class Clip
{
    Whole,
    Rectangles,
    Path,
    Empty
};

// One combination to draw with. The name becomes the test's name, so it has to be unique and made
// of letters, digits or underscores.
struct FillCase
{
    const char* name;
    Fill fill;
    float scale;
    // Moves the drawing by this many pixels across and half as many down, to put edges at
    // fractions of a pixel.
    float offset;
    Clip clip;
    bool layer;
    juce::Image::PixelFormat target;
    /** Whether the fast way takes it. */
    bool fast;
};

// Prepares a context in the same way for both drawings. With a layer it leaves that layer open,
// and the caller must end it after filling.
void setUp (juce::Graphics& g, const FillCase& c)
{
    // Comes first, so that the clip and the gradient are scaled along with the path. With scale 2
    // and offset 0.375 the point (10, 10) lands on (20.375, 20.1875).
    g.addTransform (juce::AffineTransform::scale (c.scale).translated (c.offset, c.offset / 2.0f));

    switch (c.clip)
    {
        case Clip::Whole: break;
        case Clip::Rectangles:
            g.reduceClipRegion (5, 7, 90, 70);
            // The hole lies wholly inside the rectangle, which leaves a clip of several rectangles
            // with a gap that must stay untouched.
            g.excludeClipRegion ({ 30, 25, 33, 20 });
            break;
        case Clip::Path:
        {
            juce::Path ellipse;
            ellipse.addEllipse (8.0f, 4.0f, 80.0f, 66.0f);
            // An ellipse gives the clip a soft edge, where the cover of the clip and that of the
            // path have to be combined.
            g.reduceClipRegion (ellipse);
            break;
        }
        case Clip::Empty: g.reduceClipRegion (0, 0, 0, 0); break;
    }

    if (c.layer)
        g.beginTransparencyLayer (0.6f);

    // The two ends differ in alpha as well as in colour, so the gradient has to interpolate both.
    const juce::Colour from (0x4c30c0f0), to (0x17f08020);

    switch (c.fill)
    {
        case Fill::Solid: g.setColour (from); break;
        case Fill::Opaque: g.setColour (juce::Colour (0xff2080c0)); break;
        case Fill::Vertical:
            g.setGradientFill (juce::ColourGradient::vertical (from, 3.0f, to, 90.0f));
            // Has to follow the gradient, because setting a new fill replaces the opacity too.
            g.setOpacity (0.7f);
            break;
        case Fill::Diagonal: g.setGradientFill (juce::ColourGradient (from, 0.0f, 0.0f, to, 100.0f, 80.0f, false)); break;
        case Fill::Radial: g.setGradientFill (juce::ColourGradient (from, 50.0f, 40.0f, to, 90.0f, 40.0f, true)); break;
    }
}

/** The shapes the vector-space views fill: polygons through up to sixteen
    points, filled and stroked as wide as their glow, and dots; and a
    rectangle. */
std::vector<juce::Path> shapes()
{
    std::vector<juce::Path> paths;
    std::mt19937 random (17);
    // Starts below zero, so some polygons cross the left and top edges of the image.
    std::uniform_real_distribution<float> coordinate (-10.0f, 100.0f);

    // Two corners make a closed line without area: filling it covers nothing, while its strokes
    // below do.
    for (const int corners : { 2, 3, 4, 7, 16 })
    {
        juce::Path polygon;
        polygon.startNewSubPath (coordinate (random), coordinate (random));

        for (int k = 1; k < corners; ++k)
            polygon.lineTo (coordinate (random), coordinate (random));

        polygon.closeSubPath();
        paths.push_back (polygon);

        for (const float width : { 0.5f, 2.7f, 8.1f, 13.5f })
        {
            juce::Path outline;
            juce::PathStrokeType (width, juce::PathStrokeType::beveled, juce::PathStrokeType::butt).createStrokedPath (outline, polygon);
            paths.push_back (outline);
        }
    }

    // Runs of partial cover: the rows that the sides of a rectangle cut.
    juce::Path rectangle;
    // The top at 20.6 covers 0.4 of row 20 and the bottom at 50.8 covers 0.8 of row 50, both as
    // long runs of equal partial cover.
    rectangle.addRectangle (10.3f, 20.6f, 70.0f, 30.2f);
    paths.push_back (rectangle);

    juce::Path dots;
    dots.addEllipse (20.3f, 30.6f, 5.0f, 5.0f);
    // A second, separate ellipse in the same path leaves gaps between the parts.
    dots.addEllipse (60.0f, 12.5f, 5.0f, 5.0f);
    paths.push_back (dots);
    return paths;
}

class PathFillAsTheRenderer : public ::testing::TestWithParam<FillCase>
{
};

TEST_P (PathFillAsTheRenderer, LeavesWhatFillPathLeaves)
{
    const auto& c = GetParam();
    unsigned seed = 1;

    for (const auto& path : shapes())
    {
        auto expected = noiseImage (c.target, ++seed);
        // A real copy is needed: assigning a juce::Image shares its pixels, and both fills would
        // then land in one image.
        auto actual = expected.createCopy();

        {
            // The inner scope ends the context before the images are compared.
            juce::Graphics g (expected);
            setUp (g, c);
            g.fillPath (path);

            if (c.layer)
                g.endTransparencyLayer();
        }

        {
            juce::Graphics g (actual);
            setUp (g, c);
            // An empty clip counts as taken, although there is nothing to draw.
            ASSERT_EQ (nrl::PathFill::fillAsTheRenderer (g, path), c.fast);

            // When the fast way declines it must not have drawn anything, or this second fill
            // would blend over it and the images would differ.
            if (! c.fast)
                g.fillPath (path);

            if (c.layer)
                g.endTransparencyLayer();
        }

        // The seed is already 2 for the first shape, so the number reported counts the shapes from
        // 1.
        ASSERT_TRUE (samePixels (expected, actual)) << "path " << seed - 1;
    }
}

INSTANTIATE_TEST_SUITE_P (
    Fills, PathFillAsTheRenderer,
    ::testing::Values (
        FillCase { "Solid", Fill::Solid, 1.0f, 0.0f, Clip::Whole, false, juce::Image::ARGB, true },
        FillCase { "OpaqueInRectangles", Fill::Opaque, 1.0f, 0.0f, Clip::Rectangles, false, juce::Image::ARGB, true },
        FillCase { "SolidAtTwiceOffset", Fill::Solid, 2.0f, 0.375f, Clip::Rectangles, false, juce::Image::ARGB, true },
        FillCase { "SolidAtOneAndAHalf", Fill::Solid, 1.5f, 0.0f, Clip::Whole, false, juce::Image::ARGB, true },
        FillCase { "SolidInAPath", Fill::Solid, 1.0f, 0.0f, Clip::Path, false, juce::Image::ARGB, true },
        FillCase { "SolidInALayer", Fill::Solid, 1.0f, 0.0f, Clip::Rectangles, true, juce::Image::ARGB, true },
        FillCase { "SolidInNothing", Fill::Solid, 1.0f, 0.0f, Clip::Empty, false, juce::Image::ARGB, true },
        FillCase { "Vertical", Fill::Vertical, 1.0f, 0.0f, Clip::Rectangles, false, juce::Image::ARGB, true },
        FillCase { "VerticalAtTwice", Fill::Vertical, 2.0f, 0.0f, Clip::Whole, false, juce::Image::ARGB, true },
        FillCase { "VerticalInAPathOffset", Fill::Vertical, 1.0f, 0.625f, Clip::Path, false, juce::Image::ARGB, true },
        FillCase { "Diagonal", Fill::Diagonal, 1.0f, 0.0f, Clip::Rectangles, false, juce::Image::ARGB, true },
        FillCase { "DiagonalAtTwice", Fill::Diagonal, 2.0f, 0.25f, Clip::Whole, false, juce::Image::ARGB, true },
        FillCase { "RadialIsLeft", Fill::Radial, 1.0f, 0.0f, Clip::Whole, false, juce::Image::ARGB, false },
        FillCase { "RgbIsLeft", Fill::Solid, 1.0f, 0.0f, Clip::Whole, false, juce::Image::RGB, false }),
    [] (const auto& info) { return std::string (info.param.name); });

} // namespace
