#pragma once

#include "Slider.h"
#include "models/modulation/ModulationsModel.h"

namespace nrl
{
/** The knob of a macro- or LFO-modulated parameter. While the mouse is over
    it, the modulators whose amount on its parameter is not neutral are
    emphasized. */
class TerminalSlider : public Slider
{
public:
    TerminalSlider (IComponentData& data, const juce::Identifier& id);
    ~TerminalSlider() override;

    void paintValue (juce::Graphics& g, float value) override;

private:
    kra::ValueTreeCallbacks callbacks;
    ModulationsModel::MouseListener emphasis;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TerminalSlider)
};

} // namespace nrl
