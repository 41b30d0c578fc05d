#include "StaticLayer.h"

#include "gui/DrawingEconomy.h"

#include <algorithm>
#include <cmath>

namespace nrl
{
StaticLayer::StaticLayer (bool opaqueToUse)
    : opaque (opaqueToUse)
{
}

void StaticLayer::clear()
{
    image = {};
    drawnState.clear();
    drawnScale = 0.0f;
}

bool StaticLayer::isCacheable (int width, int height, float scale) noexcept
{
    return drawsEconomically() && width > 0 && height > 0 && scale >= 1.0f && scale <= 8.0f && scale == std::floor (scale);
}

bool StaticLayer::keepsImageFor (juce::Graphics& g) noexcept
{
    return isCacheable (1, 1, g.getInternalContext().getPhysicalPixelScaleFactor());
}

bool StaticLayer::matches (int width, int height, float scale, std::span<const juce::int64> state) const noexcept
{
    return image.isValid() && width == drawnWidth && height == drawnHeight && scale == drawnScale
           && std::equal (state.begin(), state.end(), drawnState.begin(), drawnState.end());
}

void StaticLayer::remember (int width, int height, float scale, std::span<const juce::int64> state)
{
    drawnWidth = width;
    drawnHeight = height;
    drawnScale = scale;
    drawnState.assign (state.begin(), state.end());
}

void StaticLayer::blit (juce::Graphics& g, float scale) const
{
    // Back to device pixels: a straight copy, no resampling.
    juce::Graphics::ScopedSaveState saved (g);
    g.setOpacity (1.0f);

    // Into another layer's image, clipped to one rectangle, the image is
    // copied row by row, and between two opaque images as whole rows.
    if (imagesBeingDrawn > 0)
    {
        g.addTransform (juce::AffineTransform::scale (1.0f / scale));
        g.drawImageAt (image, 0, 0);
        return;
    }

    // The renderer clips a drawn image by building an edge table of all of
    // it that lies on the target and cutting from it every rectangle the
    // clip leaves out, row by row. So the image is drawn a square at a
    // time, each only as far as the clip within the square reaches: a
    // repaint's few rectangles then cut little or nothing. (A tiled image
    // fill is clipped as rectangles, but finds every pixel it copies by a
    // division, which costs more.)
    constexpr int SquareSize = 128;
    const auto bounds = image.getBounds();

    for (int y = 0; y < drawnHeight; y += SquareSize)
    {
        for (int x = 0; x < drawnWidth; x += SquareSize)
        {
            const juce::Rectangle<int> square (x, y, SquareSize, SquareSize);

            if (! g.clipRegionIntersects (square))
                continue;

            juce::Graphics::ScopedSaveState inSquare (g);
            g.reduceClipRegion (square);
            const auto device = (g.getClipBounds().getIntersection (square) * (int) scale).getIntersection (bounds);

            if (! device.isEmpty())
                g.drawImageTransformed (image.getClippedImage (device),
                                        juce::AffineTransform::translation ((float) device.getX(), (float) device.getY()).scaled (1.0f / scale));
        }
    }
}

} // namespace nrl
