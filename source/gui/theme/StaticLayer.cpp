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
    g.reduceClipRegion (0, 0, drawnWidth, drawnHeight);
    g.addTransform (juce::AffineTransform::scale (1.0f / scale));

    // Into another layer's image, clipped to one rectangle, a drawn image
    // is copied row by row, and between two opaque images as whole rows.
    if (imagesBeingDrawn > 0)
    {
        g.setOpacity (1.0f);
        g.drawImageAt (image, 0, 0);
        return;
    }

    // A rectangle filled with the image as a tiled fill is clipped as a
    // rectangle list, where a drawn image is clipped as an edge table of all
    // it covers, one cut per rectangle the clip leaves out; both copy the
    // same pixels. The clip keeps a rounded-out edge from wrapping round
    // to the far side.
    g.setTiledImageFill (image, 0, 0, 1.0f);
    g.fillRect (image.getBounds());
}

} // namespace nrl
