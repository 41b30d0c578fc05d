#include <gtest/gtest.h>

#include "gui/theme/StaticLayer.h"
#include "support/Snapshots.h"

#include <random>

// A layer's blit must leave every pixel of the target as painting the same
// picture directly would, inside the clip and outside it, whichever way the
// blit goes: rows copied for an opaque layer in a clip of rectangles, the
// renderer's own drawing for anything else.

namespace
{
enum class Clip
{
    Whole,
    Rectangles,
    /** An edge table, which the renderer keeps for a path; its corners
        are whole pixels, since through a soft edge one blend of the kept
        picture cannot equal the picture's several. */
    Path
};

struct BlitCase
{
    const char* name;
    juce::Image::PixelFormat target;
    float scale;
    Clip clip;
    bool opaque;
    bool nested;
};

constexpr int Width = 50;
constexpr int Height = 40;

void paintPicture (juce::Graphics& g, bool opaque)
{
    if (opaque)
    {
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff203040), 0.0f, 0.0f, juce::Colour (0xff90a0b0), (float) Width, (float) Height, false));
        g.fillRect (0, 0, Width, Height);
    }

    g.setColour (juce::Colour (0x80ff8000));
    g.fillEllipse (3.5f, 2.25f, (float) Width - 9.0f, (float) Height - 6.5f);
}

/** Noise, so that a pixel the blit should have left alone, or blended
    instead of copied, shows. */
juce::Image noiseImage (juce::Image::PixelFormat format, int width, int height)
{
    juce::Image image (format, width, height, false);
    std::mt19937 random (5);

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelAt (x, y, juce::Colour ((juce::uint32) random() | 0xff000000u));

    return image;
}

juce::Image paintInto (const BlitCase& c, const std::function<void (juce::Graphics&)>& paint)
{
    const auto s = (int) c.scale;
    auto target = noiseImage (c.target, 80 * s, 60 * s);
    juce::RectangleList<int> clip (target.getBounds());

    if (c.clip == Clip::Rectangles)
    {
        clip.clear();
        clip.add ({ 0, 0, 30 * s, 22 * s });
        clip.add ({ 41 * s, 9 * s, 13 * s, 40 * s });
        clip.add ({ 9 * s, 30 * s, 1, 17 * s });
    }

    {
        juce::LowLevelGraphicsSoftwareRenderer context (target, {}, clip);
        context.addTransform (juce::AffineTransform::scale (c.scale));
        juce::Graphics g (context);
        g.setOrigin (7, 5);

        if (c.clip == Clip::Path)
        {
            juce::Path corner;
            corner.startNewSubPath (2.0f, 3.0f);
            corner.lineTo (43.0f, 3.0f);
            corner.lineTo (43.0f, 14.0f);
            corner.lineTo (17.0f, 14.0f);
            corner.lineTo (17.0f, 33.0f);
            corner.lineTo (2.0f, 33.0f);
            corner.closeSubPath();
            g.reduceClipRegion (corner);
        }

        paint (g);
    }

    return target;
}

class StaticLayerBlit : public testing::TestWithParam<BlitCase>
{
};

TEST_P (StaticLayerBlit, LeavesWhatPaintingDirectlyLeaves)
{
    const auto& c = GetParam();
    const auto picture = [&] (juce::Graphics& g)
    {
        paintPicture (g, c.opaque);

        if (c.nested)
        {
            g.setColour (juce::Colour (0xff10e040));
            g.fillRect (20, 6, 9, 30);
        }
    };

    const auto direct = paintInto (c, picture);

    nrl::StaticLayer layer (c.opaque);
    nrl::StaticLayer inner (c.opaque);
    const auto draw = [&] (juce::Graphics& g)
    {
        if (! c.nested)
        {
            layer.draw (g, Width, Height, {}, [&] (juce::Graphics& p) { picture (p); });
            return;
        }

        layer.draw (g, Width, Height, {}, [&] (juce::Graphics& p)
        {
            inner.draw (p, Width, Height, {}, [&] (juce::Graphics& q) { paintPicture (q, c.opaque); });
            p.setColour (juce::Colour (0xff10e040));
            p.fillRect (20, 6, 9, 30);
        });
    };

    // The first draw paints the image, the second blits it as kept.
    for (int pass = 0; pass < 2; ++pass)
    {
        SCOPED_TRACE (pass);
        const auto blitted = paintInto (c, draw);
        ASSERT_TRUE (layer.getImage().isValid());
        EXPECT_EQ (nrltest::differingPixels (direct, blitted), 0);
    }
}

INSTANTIATE_TEST_SUITE_P (
    Targets,
    StaticLayerBlit,
    testing::Values (BlitCase { "OpaqueIntoARGB", juce::Image::ARGB, 1.0f, Clip::Whole, true, false },
                     BlitCase { "OpaqueIntoRGB", juce::Image::RGB, 1.0f, Clip::Whole, true, false },
                     BlitCase { "OpaqueIntoRectanglesAtTwice", juce::Image::ARGB, 2.0f, Clip::Rectangles, true, false },
                     BlitCase { "OpaqueIntoRGBRectangles", juce::Image::RGB, 1.0f, Clip::Rectangles, true, false },
                     BlitCase { "OpaqueIntoAPath", juce::Image::ARGB, 1.0f, Clip::Path, true, false },
                     BlitCase { "OpaqueWithinAnotherAtTwice", juce::Image::ARGB, 2.0f, Clip::Rectangles, true, true },
                     BlitCase { "TranslucentIntoRectangles", juce::Image::ARGB, 1.0f, Clip::Rectangles, false, false },
                     BlitCase { "TranslucentIntoRGBAtTwice", juce::Image::RGB, 2.0f, Clip::Whole, false, false }),
    [] (const auto& info) { return std::string (info.param.name); });

} // namespace
