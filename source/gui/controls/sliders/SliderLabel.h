#pragma once

#include "gui/IComponentData.h"
#include "parameters/ParameterId.h"

#include <kra_gui/kra_gui.h>

#include <cstdint>

namespace nrl
{
/** One line under or above a knob: the parameter's name, ": " and its value
    text, following the parameter-values tree. An LFO frequency reads in
    hertz, or as a note length while its LFO is synced. A label for an
    identifier without parameter stays empty. Message thread only. */
class SliderLabel : public juce::Component
{
public:
    /** Named by the identifier's text (or the parameter's short name). */
    SliderLabel (IComponentData& data, const juce::Identifier& id);
    /** Named by the identifier's words without effect type, slot and digits,
        "DelayTime0_Effect" giving "Time" (or the parameter's short name). */
    SliderLabel (IComponentData& data, const ParameterId& id);
    ~SliderLabel() override;

    void paint (juce::Graphics& g) override;

    /** The text of a synced frequency from the sync type and length index. */
    void setSyncText();

    const juce::String& getText() const noexcept { return text; }

    /** The effect-free display name of an identifier, as the second
        constructor names its label. */
    static juce::String getDisplayName (const ParameterId& id);

private:
    void trySetShortName();
    void initTextCallbacks (const ParameterId& id);
    void setFrequencyText (float normalised);

    juce::RangedAudioParameter* parameter = nullptr;
    kra::ValueTreeCallbacks callbacks;
    juce::String text;
    juce::String name;
    std::uint64_t syncType = 0;
    std::uint64_t lengthIndex = 6;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SliderLabel)
};

} // namespace nrl
