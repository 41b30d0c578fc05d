/*
 * Gives the kra choice selector the editor's look by overriding its paint methods; the choices
 * come from the parameter passed to the base class.
 */
#include "ChoiceSelector.h"

#include "gui/theme/Colours.h"

namespace nrl
{
ChoiceSelector::ChoiceSelector (IComponentData& data, const juce::Identifier& id)
    : kra::ChoiceSelector (data.getParameter (id))
{
    gap = 6;
}

ChoiceSelector::~ChoiceSelector() = default;

// Deliberately empty: only the single choices draw a highlight.
void ChoiceSelector::paintBackground (juce::Graphics&, juce::Rectangle<float>)
{
}

void ChoiceSelector::paintSelectorButton (juce::Graphics& g,
                                          juce::Rectangle<float> area,
                                          const juce::String& text,
                                          bool isMouseOver,
                                          bool isSelected)
{
    const auto c = Colours::getTextColour (this);

    if (isSelected || isMouseOver)
    {
        // Selected wins over hover, so the current choice keeps its stronger fill under the mouse.
        g.setColour (c.withAlpha ((juce::uint8) (isSelected ? 0x40 : 0x1a)));
        g.fillRoundedRectangle (area.reduced (2.0f), 5.0f);
    }

    g.setColour (c);
    // The text is inset 8 pixels against the highlight's 2, which leaves 6 between them.
    g.drawText (text, area.reduced (8.0f), juce::Justification::centred, true);
}

} // namespace nrl
