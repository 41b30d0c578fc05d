#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <initializer_list>
#include <span>
#include <vector>

namespace nrl
{
/** What a component paints that does not move (a gradient, a texture, a
    grid), kept as an image in device pixels and blitted: drawn again only
    when the size, the scale or the state it was drawn from changes.

    The blit is pixel for pixel what painting directly gives as long as the
    device scale is a whole number; at any other scale (and when the
    editor draws plainly, DrawingEconomy) it paints directly. */
class StaticLayer
{
public:
    /** opaque: only what paint draws opaquely is ever seen (it covers its
        area, or opaque children cover the rest), so the image's alpha is
        made whole, as if painted over black, and the blit copies rows
        instead of blending pixels. */
    explicit StaticLayer (bool opaque = false);

    /** Paints paint (juce::Graphics&) into g over (0, 0, width, height), from
        the image while width, height, g's scale and state stay the same.
        state: whatever paint reads besides the size (colours as ARGB,
        positions), compared in full. */
    template <typename Paint>
    void draw (juce::Graphics& g, int width, int height, std::initializer_list<juce::int64> state, Paint&& paint)
    {
        draw (g, width, height, std::span<const juce::int64> (state.begin(), state.size()), std::forward<Paint> (paint));
    }

    /** The same, for a state whose length varies. */
    template <typename Paint>
    void draw (juce::Graphics& g, int width, int height, std::span<const juce::int64> state, Paint&& paint)
    {
        const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();

        if (! isCacheable (width, height, scale))
        {
            paint (g);
            return;
        }

        if (! matches (width, height, scale, state))
        {
            remember (width, height, scale, state);
            image = juce::Image (juce::Image::ARGB, (int) scale * width, (int) scale * height, true);

            {
                juce::Graphics imageGraphics (image);
                imageGraphics.addTransform (juce::AffineTransform::scale (scale));
                paint (imageGraphics);
            }

            if (opaque)
                makeOpaque();
        }

        blit (g, scale);
    }

    /** Whether draw keeps an image when it paints into g. */
    static bool keepsImageFor (juce::Graphics& g) noexcept;

    /** Drops the image; the next draw paints it again. */
    void clear();

    /** The image last drawn; null before the first cached draw. */
    const juce::Image& getImage() const noexcept { return image; }

private:
    static bool isCacheable (int width, int height, float scale) noexcept;
    bool matches (int width, int height, float scale, std::span<const juce::int64> state) const noexcept;
    void remember (int width, int height, float scale, std::span<const juce::int64> state);
    void blit (juce::Graphics& g, float scale) const;
    void makeOpaque();

    bool opaque;
    juce::Image image;
    int drawnWidth = 0;
    int drawnHeight = 0;
    float drawnScale = 0.0f;
    std::vector<juce::int64> drawnState;
};

} // namespace nrl
