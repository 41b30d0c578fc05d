#pragma once

#include "gui/IComponentData.h"
#include "gui/controls/sliders/ModulatedParameterSlider.h"
#include "gui/controls/sliders/SliderLabel.h"

#include <kra_gui/kra_gui.h>

namespace nrl
{
/** One knob of an effect editor with its caption below it, on the
    parameter named by processor name + parameter name + slot index and the
    modulation class. Not a component: the owner adds and places the parts.
    Message thread only. */
class DspSlider
{
public:
    DspSlider (IComponentData& data,
               const juce::String& processorName,
               const juce::String& parameterName,
               int slot,
               const juce::String& modClass);

    /** The visualizer, the knob, then the label. */
    void addTo (juce::Component* parent);
    /** The label takes the bottom 30 pixels, the knob the largest square
        centred above it. */
    void setBounds (kra::Layout layout);

    ModulatedParameterSlider slider;
    SliderLabel label;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DspSlider)
};

} // namespace nrl
