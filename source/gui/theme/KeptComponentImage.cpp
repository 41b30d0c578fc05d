/*
 * Paints the owner into an image at device resolution and reuses it while scale, size and the
 * appended state match and nothing has invalidated it. Otherwise the next paint redraws it whole,
 * even after a partial repaint.
 */
#include "KeptComponentImage.h"

#include "StaticLayer.h"

namespace nrl
{
KeptComponentImage::KeptComponentImage (juce::Component& ownerToUse, std::function<void (std::vector<juce::int64>&)> appendStateToUse)
    : owner (ownerToUse),
      appendState (std::move (appendStateToUse))
{
}

void KeptComponentImage::paint (juce::Graphics& g)
{
    if (! StaticLayer::keepsImageFor (g))
    {
        owner.paintEntireComponent (g, false);
        return;
    }

    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    // The cast needs a whole scale, which the check above ensures: 100 by 20 at 2 gives 200 by 40.
    const auto device = owner.getLocalBounds() * (int) scale;

    state.clear();
    appendState (state);

    if (! valid || scale != drawnScale || image.getBounds() != device || state != drawnState)
    {
        image = juce::Image (juce::Image::ARGB, std::max (1, device.getWidth()), std::max (1, device.getHeight()), true);
        juce::Graphics imageGraphics (image);
        imageGraphics.addTransform (juce::AffineTransform::scale (scale));
        // Leaves the owner's alpha out; it is applied when the image is drawn, so a fade needs no
        // redraw.
        owner.paintEntireComponent (imageGraphics, true);
        drawnScale = scale;
        drawnState = state;
        valid = true;
    }

    // Back to device pixels: a straight blend, no resampling.
    juce::Graphics::ScopedSaveState saved (g);
    g.setColour (juce::Colours::black.withAlpha (owner.getAlpha()));
    g.addTransform (juce::AffineTransform::scale (1.0f / scale));
    g.drawImageAt (image, 0, 0);
}

bool KeptComponentImage::invalidateAll()
{
    valid = false;
    // True lets JUCE pass the repaint on to the parent; false would stop it here.
    return true;
}

bool KeptComponentImage::invalidate (const juce::Rectangle<int>&)
{
    valid = false;
    return true;
}

void KeptComponentImage::releaseResources()
{
    image = {};
    valid = false;
}

} // namespace nrl
