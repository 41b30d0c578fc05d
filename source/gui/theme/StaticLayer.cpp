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
    tiles.clear();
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

void StaticLayer::cutTiles (float scale)
{
    // Sub-images share the image's pixels; cut once per drawing, so that a
    // blit allocates nothing.
    constexpr int TileSize = 128;
    tiles.clear();

    for (int y = 0; y < image.getHeight(); y += TileSize)
    {
        for (int x = 0; x < image.getWidth(); x += TileSize)
        {
            const juce::Rectangle<int> device (x, y, std::min (TileSize, image.getWidth() - x), std::min (TileSize, image.getHeight() - y));
            tiles.push_back ({ image.getClippedImage (device), device, (device.toFloat() / scale).getSmallestIntegerContainer() });
        }
    }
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

    for (const auto& tile : tiles)
        if (g.clipRegionIntersects (tile.area))
            g.drawImageTransformed (tile.image, juce::AffineTransform::translation ((float) tile.device.getX(), (float) tile.device.getY()).scaled (1.0f / scale));
}

} // namespace nrl
