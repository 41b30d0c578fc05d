#pragma once

#include "gui/IComponentData.h"
#include "gui/controls/Tooltips.h"
#include "gui/controls/buttons/ParameterSetterButton.h"
#include "gui/controls/sliders/DspSlider.h"

#include <kra_gui/kra_gui.h>

#include <array>
#include <memory>

namespace nrl
{
/** The distortion type parameter of a slot, e.g. "DistortionType1_Effect". */
juce::Identifier distortionTypeId (int slot);

/** The amount and mix knobs of one effect slot with the six distortion
    types as icon buttons between them, captioned by the current type.
    Message thread only. */
class DistortionEditor : public juce::Component
{
public:
    DistortionEditor (IComponentData& data, int slot);
    ~DistortionEditor() override;

    void resized() override;

    static std::unique_ptr<DistortionEditor> Create (IComponentData& data, int slot);

    /** The caption of each type, by choice index. */
    static const juce::StringArray TypeLabels;

    std::array<ParameterSetterButton, 6> typeButtons;
    juce::Label typeLabel;
    DspSlider amountSlider;
    DspSlider mixSlider;

private:
    Tooltips tooltips;
    kra::ValueTreeCallbacks callbacks;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DistortionEditor)
};

} // namespace nrl
