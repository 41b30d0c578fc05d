#pragma once

#include "gui/controls/sliders/SliderLabel.h"

/** The value line that the modulation editor shows above a knob, on a
    rounded backing. Message thread only. */
class SliderLabelPopup : public juce::Component
{
public:
    SliderLabelPopup (nrl::IComponentData& data, const juce::Identifier& id);
    ~SliderLabelPopup() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    const nrl::SliderLabel& getLabel() const noexcept { return label; }

private:
    nrl::SliderLabel label;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SliderLabelPopup)
};
