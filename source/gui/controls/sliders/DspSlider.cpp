/*
 * Joins a modulated knob and its caption on one parameter id, so that both follow the same
 * parameter, and splits a layout between them.
 */
#include "DspSlider.h"

namespace nrl
{
namespace
{
// The parts are joined without separator: "Delay", "Time" and slot 2 give the name "DelayTime2".
ParameterId makeId (const juce::String& processorName, const juce::String& parameterName, int slot, const juce::String& modClass)
{
    return ParameterId (processorName + parameterName + juce::String (slot), modClass);
}

} // namespace

DspSlider::DspSlider (IComponentData& data,
                      const juce::String& processorName,
                      const juce::String& parameterName,
                      int slot,
                      const juce::String& modClass)
    : slider (data, makeId (processorName, parameterName, slot, modClass)),
      label (data, makeId (processorName, parameterName, slot, modClass))
{
}

void DspSlider::addTo (juce::Component* parent)
{
    slider.addTo (parent);
    parent->addAndMakeVisible (label);
}

void DspSlider::setBounds (kra::Layout layout)
{
    // A layout lower than 30 pixels goes to the label entirely and leaves the knob an empty
    // square.
    const auto labelHeight = std::min (layout.height, 30);
    label.setBounds (layout.x, layout.y + layout.height - labelHeight, layout.width, labelHeight);

    const auto above = layout.height - labelHeight;
    // In an 80 x 100 layout 70 pixels remain above the label, so the knob is 70 x 70 and starts 5
    // pixels from the left.
    const auto side = std::max (0, std::min (layout.width, above));
    slider.setBounds ({ layout.x + (layout.width - side) / 2, layout.y + (above - side) / 2, side, side });
}

} // namespace nrl
