#include "StaticLayer.h"

#include "gui/DrawingEconomy.h"
#include "gui/theme/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace nrl
{
namespace
{
/** Draws an opaque image, placed at whole device pixels, into a software
    renderer's clip of whole rectangles as the renderer would, a row at a
    time: the renderer instead builds an edge table over all of the image
    on the target, cuts from it every rectangle the clip leaves out, and
    blends pixel by pixel, so a repaint of a few small areas costs most of
    a blit of the whole image. False where the result could differ (other
    clips, transforms or formats), to leave it to the renderer. */
bool copyOpaque (juce::Graphics& g, const juce::Image& image, float scale)
{
    auto* state = SoftwareRenderer::stateOf (g);

    if (state == nullptr)
        return false;

    if (state->clip == nullptr)
        return true;

    const auto* clip = dynamic_cast<const SoftwareRenderer::RectangleClip*> (state->clip.get());
    const auto toDevice = state->transform.getTransformWith (juce::AffineTransform::scale (1.0f / scale));
    const auto& target = state->image;
    const auto intoARGB = target.getFormat() == juce::Image::ARGB;

    if (clip == nullptr || state->fillType.colour.getAlpha() != 0xff || image.getFormat() != juce::Image::ARGB
        || ! (intoARGB || target.getFormat() == juce::Image::RGB) || ! toDevice.isOnlyTranslation()
        || toDevice.getTranslationX() != std::floor (toDevice.getTranslationX())
        || toDevice.getTranslationY() != std::floor (toDevice.getTranslationY()))
        return false;

    const juce::Point<int> origin ((int) toDevice.getTranslationX(), (int) toDevice.getTranslationY());
    const auto area = (image.getBounds() + origin).getIntersection (target.getBounds());
    const juce::Image::BitmapData to (target, juce::Image::BitmapData::readWrite);
    const juce::Image::BitmapData from (image, juce::Image::BitmapData::readOnly);

    for (const auto& rectangle : clip->clip)
    {
        const auto part = rectangle.getIntersection (area);

        for (int y = part.getY(); y < part.getBottom(); ++y)
        {
            auto* row = to.getPixelPointer (part.getX(), y);
            const auto* source = reinterpret_cast<const juce::PixelARGB*> (from.getPixelPointer (part.getX() - origin.x, y - origin.y));

            // An opaque pixel blended over any other is itself.
            if (intoARGB && to.pixelStride == from.pixelStride)
            {
                std::memcpy (row, source, (size_t) part.getWidth() * sizeof (juce::PixelARGB));
                continue;
            }

            for (int x = 0; x < part.getWidth(); ++x, row += to.pixelStride)
            {
                if (intoARGB)
                    reinterpret_cast<juce::PixelARGB*> (row)->set (source[x]);
                else
                    reinterpret_cast<juce::PixelRGB*> (row)->set (source[x]);
            }
        }
    }

    return true;
}
} // namespace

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

void StaticLayer::makeOpaque()
{
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readWrite);

    for (int y = 0; y < pixels.height; ++y)
    {
        auto* row = reinterpret_cast<juce::PixelARGB*> (pixels.getLinePointer (y));

        for (int x = 0; x < pixels.width; ++x)
            row[x].setAlpha (0xff);
    }
}

void StaticLayer::blit (juce::Graphics& g, float scale) const
{
    // Back to device pixels: a straight copy, no resampling.
    juce::Graphics::ScopedSaveState saved (g);
    g.setOpacity (1.0f);

    if (opaque && copyOpaque (g, image, scale))
        return;

    g.addTransform (juce::AffineTransform::scale (1.0f / scale));
    g.drawImageAt (image, 0, 0);
}

} // namespace nrl
