/*
 * Follows the parameter model to know whether this button's choice is the current one, and paints
 * the icon over a matching highlight. Clicks go through the set listener, not through code here.
 */
#include "ParameterSetterButton.h"

#include "gui/theme/Colours.h"

namespace nrl
{
ParameterSetterButton::ParameterSetterButton (IComponentData& data, const juce::Identifier& id, int index, const char* svg)
    : parameter (data.getParameter (id)),
      setListener (this, parameter, index),
      callbacks (data.getParameterModel()),
      icon (svg, false)
{
    callbacks.addCallback (
        id,
        [this, index] (juce::var value)
        {
            // The engine limits a value outside 0..1 (one that came through
            // the tree) to the range, and so does this; no number lights none.
            const auto v = (float) (double) value;
            // Converts the normalised value to a choice index: in a range of 0..3, 0.6667 gives
            // about 2 and lights index 2, while 1.4 is limited to 1 and lights index 3.
            lit = parameter != nullptr && ! std::isnan (v)
                  && index == juce::roundToInt (parameter->getNormalisableRange().convertFrom0to1 (juce::jlimit (0.0f, 1.0f, v)));
            repaint();
        },
        true);
}

ParameterSetterButton::~ParameterSetterButton() = default;

void ParameterSetterButton::paint (juce::Graphics& g)
{
    if (parameter == nullptr)
        return;

    const auto c = Colours::getTextColour (this);

    if (lit || isMouseOver())
    {
        // Lit wins over hover: alpha 0x40 is about 25 %, 0x1a about 10 %.
        g.setColour (c.withAlpha ((juce::uint8) (lit ? 0x40 : 0x1a)));
        g.fillRoundedRectangle (getLocalBounds().toFloat(), 5.0f);
    }

    g.setColour (c.withAlpha (1.0f));
    icon.paint (g, juce::Rectangle<int> (0, (getHeight() - 12) / 2, getWidth(), 12));
}

} // namespace nrl
