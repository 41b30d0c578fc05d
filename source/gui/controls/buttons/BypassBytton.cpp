/*
 * Adds a blinking background to the toggle. The parameter callback starts or stops the timer, each
 * tick flips the blink flag and repaints, and painting takes the text from isOn but the background
 * from the flag.
 */
#include "BypassBytton.h"

#include "gui/theme/Colours.h"

namespace nrl
{
BypassBytton::BypassBytton (IComponentData& data, const juce::Identifier& id)
    : ToggleButton (data, id),
      callbacks (data.getParameterModel())
{
    callbacks.addCallback (
        id,
        [this] (juce::var value)
        {
            // Starting from the value lights the background without waiting for the first tick,
            // and leaves it dark when bypass ends. Flips every 500 ms make a full cycle of 1 s.
            blink = (bool) value;

            if (blink)
                startTimer (500);
            else
                stopTimer();
        },
        true);
}

BypassBytton::~BypassBytton() = default;

void BypassBytton::timerCallback()
{
    blink = ! blink;
    repaint();
}

void BypassBytton::paintToggle (juce::Graphics& g, bool isOn)
{
    const auto r = getLocalBounds().reduced (2).toFloat();
    const auto c = Colours::getTextColour (this);

    g.setColour (c);
    g.drawText (isOn ? "Bypassed" : "Active", r, juce::Justification::centred, true);

    if (isMouseButtonDown() || blink)
    {
        g.setColour (c.withAlpha ((juce::uint8) 0x26));
        g.fillRoundedRectangle (r, 5.0f);
    }

    if (isMouseOver())
    {
        g.setColour (c);
        g.drawRoundedRectangle (r, 5.0f, 1.0f);
    }
}

} // namespace nrl
