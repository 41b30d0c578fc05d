#include "EffectSlotDropDownButton.h"

namespace nrl
{
EffectSlotDropDownButton::EffectSlotDropDownButton (IComponentData& data, const juce::Identifier& id)
    : DropDownButton (data, id)
{
}

EffectSlotDropDownButton::~EffectSlotDropDownButton() = default;

void EffectSlotDropDownButton::internalPaint (juce::Graphics& g, const juce::String& text, juce::Colour colour)
{
    // Twice the button's height, so only the rounded top lies inside it.
    const auto height = (float) getHeight();
    g.setColour (colour.withAlpha ((juce::uint8) 0x1a));
    g.fillRoundedRectangle (0.0f, 0.0f, (float) getWidth(), 2.0f * height, height / 2.0f);

    g.setColour (colour);
    g.drawText (text, getLocalBounds(), juce::Justification::centred, true);
}

} // namespace nrl
