/*
 * Draws SVG icons into transparent images and measures which pixels were painted. An icon is built
 * from SVG text and a flag that selects stroking instead of filling, then painted into a
 * rectangle, where it must keep its proportions, its margin and its place in the centre. The last
 * test does this for the images embedded in the program and also collects them on one sheet,
 * written as a snapshot to look at.
 */
#include <gtest/gtest.h>

#include "gui/theme/Icon.h"
#include "support/Snapshots.h"

#include <NimbrelImages.h>

namespace
{
// A 20 x 20 square 2 pixels in from the top left.
constexpr const char* offsetSquare = R"(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24">
  <path fill="#000000" d="M2 2 L22 2 L22 22 L2 22 Z"/>
</svg>)";

// Grows a rectangle around the pixels that are more than half opaque, so faint antialiased edges
// do not widen it. An image without such pixels gives an empty rectangle.
juce::Rectangle<int> paintedArea (const juce::Image& image)
{
    juce::Rectangle<int> area;

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y).getAlpha() > 128)
                area = area.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : area.getUnion ({ x, y, 1, 1 });

    return area;
}

juce::Image paintInto (nrl::Icon& icon, juce::Rectangle<int> imageSize, juce::Rectangle<float> area)
{
    // Cleared to transparent, so that any alpha found later comes from the icon.
    juce::Image image (juce::Image::ARGB, imageSize.getWidth(), imageSize.getHeight(), true);
    juce::Graphics g (image);
    g.setColour (juce::Colours::white);
    icon.paint (g, area);
    return image;
}

TEST (Icon, ScalesTheImageWithItsOffsetAsAMarginAndCentresIt)
{
    nrl::Icon icon (offsetSquare, false);
    const auto image = paintInto (icon, { 48, 48 }, { 0.0f, 0.0f, 48.0f, 48.0f });

    // Scaled by 48 / 24 = 2 into a 40 x 40 target centred in the 48 x 48 area.
    EXPECT_EQ (paintedArea (image), juce::Rectangle<int> (4, 4, 40, 40));
}

TEST (Icon, KeepsItsProportionsInAWideArea)
{
    nrl::Icon icon (offsetSquare, false);
    const auto image = paintInto (icon, { 100, 48 }, { 0.0f, 0.0f, 100.0f, 48.0f });

    // The height decides the scale: 48 / 24 = 2 is less than 100 / 24. The 40 x 40 square is then
    // centred, at (100 - 40) / 2 = 30 across and (48 - 40) / 2 = 4 down.
    EXPECT_EQ (paintedArea (image), juce::Rectangle<int> (30, 4, 40, 40));
}

TEST (Icon, StrokingDrawsTheOutlineOnly)
{
    nrl::Icon icon (offsetSquare, true);
    const auto image = paintInto (icon, { 48, 48 }, { 0.0f, 0.0f, 48.0f, 48.0f });

    // The square's left side lies at 2 * 2 = 4, so this pixel is on the outline and the next one
    // checked is in the middle of the square.
    EXPECT_GT (image.getPixelAt (4, 24).getAlpha(), 128);
    EXPECT_EQ (image.getPixelAt (24, 24).getAlpha(), 0);
}

TEST (Icon, EveryEmbeddedImageDrawsInsideItsRectangle)
{
    // Smaller than the 64 x 64 image and away from its corner, so an icon that ignored the
    // position or spilled over would be noticed.
    const juce::Rectangle<float> area (8.0f, 16.0f, 48.0f, 32.0f);
    juce::Image sheet (juce::Image::ARGB, 64 * NimbrelImages::namedResourceListSize, 64, true);
    juce::Graphics (sheet).fillAll (juce::Colour (0xff222222));

    for (int i = 0; i < NimbrelImages::namedResourceListSize; ++i)
    {
        const auto* name = NimbrelImages::namedResourceList[i];
        SCOPED_TRACE (name);
        int size = 0;
        const auto* svg = NimbrelImages::getNamedResource (name, size);
        ASSERT_NE (svg, nullptr);

        // The images are stored without a terminating zero.
        const juce::String text (juce::CharPointer_UTF8 (svg), juce::CharPointer_UTF8 (svg + size));
        nrl::Icon icon (text.toRawUTF8(), false);
        const auto image = paintInto (icon, { 64, 64 }, area);
        const auto painted = paintedArea (image);

        EXPECT_FALSE (painted.isEmpty());
        // One pixel of slack allows for edges that fall between pixels.
        EXPECT_TRUE (area.toNearestInt().expanded (1).contains (painted)) << painted.toString();

        juce::Graphics g (sheet);
        g.drawImageAt (image, 64 * i, 0);
    }

    nrltest::writeSnapshot (sheet, "icons");
}

} // namespace
