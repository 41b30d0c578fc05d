/*
 * Draws its highlight only while the flag is set, at alpha 0x26 (38 of 255, about 15 %), so what
 * lies behind stays visible.
 */
#include "EmphasisArea.h"

#include "gui/theme/Colours.h"

namespace nrl
{
EmphasisArea::EmphasisArea() = default;

EmphasisArea::~EmphasisArea() = default;

void EmphasisArea::paint (juce::Graphics& g)
{
    if (! emphasized)
        return;

    g.setColour (Colours::get (this, Colours::Normal).withAlpha ((juce::uint8) 0x26));
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 5.0f);
}

} // namespace nrl
