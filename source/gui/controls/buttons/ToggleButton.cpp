/*
 * Connects a parameter to the kra visualizer and its click listener, and supplies the drawing of
 * the dot.
 */
#include "ToggleButton.h"

#include "gui/theme/Colours.h"

namespace nrl
{
ToggleButton::ToggleButton (IComponentData& data, const juce::Identifier& id)
    : kra::ToggleButtonVisualizer (data.getParameterModel(), id),
      parameter (data.getParameter (id)),
      toggleListener (this, parameter)
{
}

ToggleButton::~ToggleButton() = default;

void ToggleButton::internalPaint (juce::Graphics& g, juce::var value)
{
    // Without a parameter the base class is not called, so nothing is drawn.
    if (parameter != nullptr)
        kra::ToggleButtonVisualizer::internalPaint (g, value);
}

void ToggleButton::paintToggle (juce::Graphics& g, bool isOn)
{
    g.setColour (Colours::get (this, isMouseOver() ? Colours::Hover : Colours::Normal));
    // Integer division keeps the dot on whole pixels: a width of 25 puts its left edge at 7.
    const juce::Rectangle<float> dot ((float) ((getWidth() - 10) / 2), (float) ((getHeight() - 10) / 2), 10.0f, 10.0f);

    if (isOn)
        g.fillEllipse (dot);

    g.drawEllipse (dot, 1.0f);
}

} // namespace nrl
