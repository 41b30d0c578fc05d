#pragma once

#include "gui/IComponentData.h"
#include "gui/controls/Tooltips.h"
#include "gui/controls/buttons/ParameterSetterButton.h"
#include "gui/controls/menus/ChoiceSelector.h"
#include "gui/controls/sliders/DspSlider.h"

#include <kra_gui/kra_gui.h>

#include <array>
#include <memory>

namespace nrl
{
/** The filter type parameter of a slot, e.g. "FilterType2_Effect". */
juce::Identifier filterTypeId (int slot);

/** The cutoff knob of one effect slot, the four filter types as icon
    buttons captioned by the current type, and the order choices.
    Message thread only. */
class FilterEditor : public juce::Component
{
public:
    FilterEditor (IComponentData& data, int slot);
    ~FilterEditor() override;

    void resized() override;

    static std::unique_ptr<FilterEditor> Create (IComponentData& data, int slot);

    /** The caption of each type, by choice index. */
    static const juce::StringArray TypeLabels;

    std::array<ParameterSetterButton, 4> typeButtons;
    juce::Label typeLabel;
    ChoiceSelector orderSelector;
    DspSlider cutoffSlider;

private:
    kra::ValueTreeCallbacks callbacks;
    Tooltips tooltips;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FilterEditor)
};

} // namespace nrl
