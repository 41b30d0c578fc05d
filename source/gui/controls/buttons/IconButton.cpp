/*
 * Looks up the text colour from the component at each paint, so the two state arguments are not
 * needed.
 */
#include "IconButton.h"

#include "gui/theme/Colours.h"

namespace nrl
{
IconButton::IconButton (const char* svgText)
    : juce::Button ("IconButton"),
      icon (svgText, false)
{
}

IconButton::~IconButton() = default;

void IconButton::paintButton (juce::Graphics& g, bool, bool)
{
    g.setColour (Colours::getTextColour (this));
    icon.paint (g, getLocalBounds().toFloat());
}

} // namespace nrl
