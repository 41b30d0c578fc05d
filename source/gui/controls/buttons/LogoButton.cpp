/*
 * Looks up the theme colour at each paint instead of storing it, and gives the icon the current
 * bounds.
 */
#include "LogoButton.h"

#include "gui/theme/Colours.h"

#include <NimbrelImages.h>

namespace nrl
{
LogoButton::LogoButton()
    : icon (NimbrelImages::nimbrel_logo_svg, false)
{
}

LogoButton::~LogoButton() = default;

void LogoButton::paint (juce::Graphics& g)
{
    g.setColour (Colours::get (this, Colours::Normal));
    icon.paint (g, getLocalBounds().toFloat());
}

} // namespace nrl
