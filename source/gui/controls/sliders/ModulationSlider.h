#pragma once

#include "Slider.h"
#include "models/modulation/ModulationsModel.h"

namespace nrl
{
/** The small knob of one modulation amount: a pie from the top, clockwise
    for a positive amount, counter-clockwise for a negative one. Hovering
    it emphasizes the amount's modulator. */
class ModulationSlider : public Slider
{
public:
    ModulationSlider (IComponentData& data, const juce::Identifier& id);
    ~ModulationSlider() override;

    void paintValue (juce::Graphics& g, float value) override;

private:
    ModulationsModel::MouseListener emphasis;
    /** Kept, so that its storage is reused from paint to paint. */
    juce::Path pie;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModulationSlider)
};

} // namespace nrl
