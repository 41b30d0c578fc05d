#include "PathFill.h"

#include "gui/theme/SoftwareRenderer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace nrl
{
namespace
{
// Four pixels' components, a 16-bit lane each: room for a component times
// an alpha of up to 256.
using Lanes = std::uint16_t __attribute__ ((vector_size (32)));
using Bytes = std::uint8_t __attribute__ ((vector_size (16)));
using Words = std::uint32_t __attribute__ ((vector_size (16)));

/** The source as PixelARGB::blend (source, extraAlpha) scales it before it
    blends: each component times extraAlpha, shifted down by 8. */
juce::PixelARGB scaledBy (juce::PixelARGB source, juce::uint32 extraAlpha) noexcept
{
    const auto scale = [extraAlpha] (juce::uint8 c) { return (juce::uint8) ((extraAlpha * c) >> 8); };
    return { scale (source.getAlpha()), scale (source.getRed()), scale (source.getGreen()), scale (source.getBlue()) };
}

/** What the renderer's blending solid-colour filler does for each call of
    the edge table, with the runs blended by PathFill::blendRun. */
class SolidRuns
{
public:
    SolidRuns (const juce::Image::BitmapData& dataToUse, juce::PixelARGB colourToUse)
        : data (dataToUse),
          colour (colourToUse)
    {
    }

    void setEdgeTableYPos (int y) noexcept { line = reinterpret_cast<juce::PixelARGB*> (data.getLinePointer (y)); }
    void handleEdgeTablePixel (int x, int alpha) const noexcept { line[x].blend (colour, (juce::uint32) alpha); }
    void handleEdgeTablePixelFull (int x) const noexcept { line[x].blend (colour); }

    void handleEdgeTableLine (int x, int width, int alpha) const noexcept
    {
        auto p = colour;
        p.multiplyAlpha (alpha);

        if (p.getAlpha() >= 0xff)
            std::fill_n (line + x, width, p);
        else
            PathFill::blendRun (line + x, width, p);
    }

private:
    const juce::Image::BitmapData& data;
    const juce::PixelARGB colour;
    juce::PixelARGB* line = nullptr;
};

/** What the renderer's linear-gradient filler does, on the renderer's own
    gradient iterator; where the gradient is vertical a line has one colour,
    and its runs are blended by PathFill::blendRun. */
class LinearGradientRuns : private juce::RenderingHelpers::GradientPixelIterators::Linear
{
public:
    LinearGradientRuns (const juce::Image::BitmapData& dataToUse, const juce::ColourGradient& gradient,
                        const juce::AffineTransform& transform, const juce::PixelARGB* colours, int numColours)
        : Linear (gradient, transform, colours, numColours - 1),
          data (dataToUse)
    {
    }

    void setEdgeTableYPos (int y) noexcept
    {
        line = reinterpret_cast<juce::PixelARGB*> (data.getLinePointer (y));
        setY (y);
    }

    void handleEdgeTablePixel (int x, int alpha) const noexcept { line[x].blend (getPixel (x), (juce::uint32) alpha); }
    void handleEdgeTablePixelFull (int x) const noexcept { line[x].blend (getPixel (x)); }

    void handleEdgeTableLine (int x, int width, int alpha) const noexcept
    {
        if (vertical)
        {
            PathFill::blendRun (line + x, width, alpha < 0xff ? scaledBy (linePix, (juce::uint32) alpha) : linePix);
            return;
        }

        for (auto* dest = line + x; --width >= 0; ++dest, ++x)
        {
            if (alpha < 0xff)
                dest->blend (getPixel (x), (juce::uint32) alpha);
            else
                dest->blend (getPixel (x));
        }
    }

private:
    const juce::Image::BitmapData& data;
    juce::PixelARGB* line = nullptr;
};
} // namespace

void PathFill::fill (juce::Graphics& g, const juce::Path& path)
{
    if (! fillAsTheRenderer (g, path))
        g.fillPath (path);
}

bool PathFill::fillAsTheRenderer (juce::Graphics& g, const juce::Path& path)
{
    auto* state = SoftwareRenderer::stateOf (g);

    if (state == nullptr || state->image.getFormat() != juce::Image::ARGB)
        return false;

    const auto& fillType = state->fillType;

    if (fillType.isTiledImage() || (fillType.isGradient() && fillType.gradient->isRadial))
        return false;

    // Graphics::fillPath, then the renderer's fillPath and fillShape, in turn.
    if (state->clip == nullptr || path.isEmpty())
        return true;

    const auto transform = state->transform.getTransformWith ({});
    const auto clipBounds = state->clip->getClipBounds();

    if (! path.getBoundsTransformed (transform).getSmallestIntegerContainer().intersects (clipBounds))
        return true;

    SoftwareRenderer::Clip::Ptr shape = *new SoftwareRenderer::EdgeTableClip (clipBounds, path, transform);
    shape = state->clip->applyClipTo (shape);

    if (shape == nullptr)
        return true;

    const auto& edgeTable = static_cast<const SoftwareRenderer::EdgeTableClip&> (*shape).edgeTable;
    const juce::Image::BitmapData data (state->image, juce::Image::BitmapData::readWrite);
    jassert (data.pixelStride == (int) sizeof (juce::PixelARGB));

    if (fillType.isGradient())
    {
        auto gradient = *fillType.gradient;
        gradient.multiplyOpacity (fillType.getOpacity());
        auto gradientTransform = state->transform.getTransformWith (fillType.transform).translated (-0.5f, -0.5f);

        if (gradientTransform.isOnlyTranslation())
        {
            gradient.point1.applyTransform (gradientTransform);
            gradient.point2.applyTransform (gradientTransform);
            gradientTransform = {};
        }

        juce::HeapBlock<juce::PixelARGB> colours;
        const auto numColours = gradient.createLookupTable (gradientTransform, colours);
        LinearGradientRuns runs (data, gradient, gradientTransform, colours, numColours);
        edgeTable.iterate (runs);
        return true;
    }

    SolidRuns runs (data, fillType.colour.getPixelARGB());
    edgeTable.iterate (runs);
    return true;
}

void PathFill::blendRun (juce::PixelARGB* dest, int width, juce::PixelARGB colour) noexcept
{
    // Too short for the lanes to pay for filling them.
    if (width < 4)
    {
        for (int x = 0; x < width; ++x)
            dest[x].blend (colour);

        return;
    }

    // PixelARGB::blend per component: the colour's plus the pixel's times
    // (256 - the colour's alpha) shifted down by 8, at most 255. Both terms
    // are at most 255, so the sum fits a lane, and the order of the
    // components in memory does not matter.
    const auto alpha = (std::uint16_t) (0x100 - colour.getAlpha());
    std::uint32_t packed;
    std::memcpy (&packed, static_cast<const void*> (&colour), sizeof (packed));
    const Words copies = { packed, packed, packed, packed };
    Bytes pixels;
    std::memcpy (&pixels, &copies, sizeof (pixels));
    const auto source = __builtin_convertvector (pixels, Lanes);
    int x = 0;

    for (; x + 4 <= width; x += 4)
    {
        std::memcpy (&pixels, static_cast<const void*> (dest + x), sizeof (pixels));
        auto lanes = source + ((__builtin_convertvector (pixels, Lanes) * alpha) >> 8);

        // A sum below 512 over 255 has bit 8 set: all ones, cut to 255.
        lanes |= -(lanes >> 8);
        pixels = __builtin_convertvector (lanes, Bytes);
        std::memcpy (static_cast<void*> (dest + x), &pixels, sizeof (pixels));
    }

    for (; x < width; ++x)
        dest[x].blend (colour);
}

} // namespace nrl
