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
    g.drawImageTransformed (image, juce::AffineTransform::scale (1.0f / scale));
}

} // namespace nrl
