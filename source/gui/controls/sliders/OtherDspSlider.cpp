/*
 * Paints an effect knob in layers from back to front: shadow, ring, face, shade, highlight and
 * pointer. The first four are drawn upright, so their light stays in place while the knob turns.
 * The rotation for the value is then added to the context, and the highlight and pointer are drawn
 * under it.
 */
#include "OtherDspSlider.h"

#include "gui/DrawingEconomy.h"
#include "gui/theme/Colours.h"

namespace nrl
{
OtherDspSlider::OtherDspSlider (IComponentData& data, const juce::Identifier& id)
    : TerminalSlider (data, id)
{
}

OtherDspSlider::~OtherDspSlider() = default;

void OtherDspSlider::paintValue (juce::Graphics& g, float value)
{
    // The dial is the largest square centred in the component. Each later layer insets the one
    // before: at 60 pixels the ring is 50 wide and the face 44.
    const auto s = (float) std::min (getWidth(), getHeight());
    const auto r0 = juce::Rectangle<float> (s, s).withCentre (getLocalBounds().toFloat().getCentre());
    const auto y0 = r0.getY();

    // Shadow. Clear down to y0 + 20: a repaint that ends above it, as for
    // a modulation point moving over the knob's top, keeps every pixel.
    if (! drawsEconomically() || (float) g.getClipBounds().getBottom() > y0 + 20.0f)
    {
        // The gradient is clear at its start and above it, which is why skipping is invisible:
        // with y0 at 0, a clip that ends at 20 skips the fill and one that ends at 21 paints it.
        // The lower end is held at y0 + 20 or below, so a knob under 20 pixels does not turn the
        // gradient over.
        g.setGradientFill (juce::ColourGradient::vertical (juce::Colours::transparentBlack, y0 + 20.0f,
                                                           juce::Colour (0x33000000), std::max (y0 + s, y0 + 20.0f)));
        g.fillEllipse (r0);
    }

    // Ring
    const auto r1 = r0.reduced (5.0f);
    g.setGradientFill (juce::ColourGradient::vertical (juce::Colour (0xff242424), r1.getY(), juce::Colour (0xff181818), r1.getBottom()));
    g.fillEllipse (r1);

    // Face and its shade
    const auto r2 = r1.reduced (3.0f);
    const auto centre = r2.getCentre();
    // Radial: the second point lies on the face's left edge, so the lighter colour is reached
    // exactly at the rim.
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff222222), centre, juce::Colour (0xff333333), { r2.getX(), centre.y }, true));
    g.fillEllipse (r2);
    g.setGradientFill (juce::ColourGradient::vertical (juce::Colours::transparentBlack, r2.getY(), juce::Colour (0x80000000), r2.getBottom()));
    g.fillEllipse (r2);

    // 0 turns the pointer 144 degrees to the left, 0.5 leaves it upright and 1 turns it 144
    // degrees to the right.
    const auto rotation = juce::AffineTransform::rotation (RadianRange.convertFrom0to1 (value), centre.x, centre.y);
    g.addTransform (rotation);

    // Highlight cap
    {
        const auto t = r2.getY() + 0.8f * r2.getHeight();
        const auto capHeight = std::max (0.0f, r2.getHeight() - t);
        // Ends the cap's clip with this block, so that the pointer is not cut by it. The rotation
        // was added before the save and stays in force.
        juce::Graphics::ScopedSaveState saved (g);
        g.reduceClipRegion (juce::Rectangle<float> (r2.getX(), r2.getY(), r2.getWidth(), capHeight).toNearestInt());
        const auto ccy = r2.getY() + capHeight / 2.0f;
        const auto radius = juce::Point<float> (centre.x, ccy).getDistanceFrom (r2.getPosition());
        auto from = juce::Point<float> (centre.x, ccy - radius).transformedBy (rotation);
        auto to = juce::Point<float> (centre.x, ccy + radius).transformedBy (rotation);
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff616161), from, juce::Colour (0xff242424), to, false));
        g.fillEllipse (r2);
    }

    // Pointer
    g.setColour (Colours::get (this, Colours::Normal));
    // Centred on the face and starting 5% of its height below the top. The corner radius is half
    // the width, which makes the ends round.
    g.fillRoundedRectangle (r2.getX() + (r2.getWidth() - 6.0f) / 2.0f, r2.getY() + 0.05f * r2.getHeight(), 6.0f,
                            r2.getY() + 0.2f * r2.getHeight(), 3.0f);
}

} // namespace nrl
