/*
 * Wraps the value label and paints a backing exactly as large as the label, so the gap below it
 * stays unpainted.
 */
#include "SliderLabelPopup.h"

#include "gui/theme/Colours.h"

SliderLabelPopup::SliderLabelPopup (nrl::IComponentData& data, const juce::Identifier& id)
    : label (data, id)
{
    addAndMakeVisible (label);
}

SliderLabelPopup::~SliderLabelPopup() = default;

void SliderLabelPopup::paint (juce::Graphics& g)
{
    // At a height of 40 the backing is 30 high.
    g.setColour (nrl::Colours::PopupBackground);
    g.fillRoundedRectangle (label.getBounds().toFloat(), 5.0f);
}

void SliderLabelPopup::resized()
{
    // 10 pixels free below, between the line and the knob.
    label.setBounds (0, 0, getWidth(), std::max (getHeight() - 10, 0));
}
