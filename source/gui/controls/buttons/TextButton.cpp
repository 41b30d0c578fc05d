/*
 * Borrows the drop-down button's paint function, so both share one look; the colour must be set
 * before that call.
 */
#include "TextButton.h"

#include "gui/controls/menus/DropDownButton.h"
#include "gui/theme/Colours.h"

namespace nrl
{
TextButton::TextButton()
    : juce::Button ("TextButton")
{
}

TextButton::~TextButton() = default;

void TextButton::paintButton (juce::Graphics& g, bool, bool)
{
    g.setColour (Colours::getTextColour (this));
    DropDownButton::paint (g, getLocalBounds(), getButtonText());
}

} // namespace nrl
