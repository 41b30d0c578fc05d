#pragma once

#include "gui/IComponentData.h"
#include "gui/controls/Tooltips.h"
#include "gui/controls/menus/ChoiceSelector.h"
#include "gui/controls/sliders/DspSlider.h"

#include <memory>

namespace nrl
{
/** The cutoff knob and the order choices of one effect slot, centred.
    Message thread only. */
class AllpassEditor : public juce::Component
{
public:
    AllpassEditor (IComponentData& data, int slot);
    ~AllpassEditor() override;

    void resized() override;

    static std::unique_ptr<AllpassEditor> Create (IComponentData& data, int slot);

    ChoiceSelector orderSelector;
    DspSlider cutoffSlider;

private:
    Tooltips tooltips;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AllpassEditor)
};

} // namespace nrl
