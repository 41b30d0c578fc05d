#pragma once

#include "gui/IComponentData.h"
#include "gui/controls/Tooltips.h"
#include "gui/controls/sliders/DspSlider.h"

namespace nrl
{
/** The three knobs of a delay-like effect in one slot (time, feedback,
    mix), one per cell. The delay and diffuser editors differ only in the
    processor they name. Message thread only. */
class TimeFeedbackMixEditor : public juce::Component
{
public:
    /** The processor's name and parameter names, and the tooltips' first word. */
    struct Names
    {
        const juce::String& processor;
        const juce::String& time;
        const juce::String& feedback;
        const juce::String& mix;
        juce::String tooltipPrefix;
    };

    TimeFeedbackMixEditor (IComponentData& data, int slot, const Names& names);
    ~TimeFeedbackMixEditor() override;

    void resized() override;

    DspSlider timeSlider;
    DspSlider feedbackSlider;
    DspSlider mixSlider;

private:
    Tooltips tooltips;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TimeFeedbackMixEditor)
};

} // namespace nrl
