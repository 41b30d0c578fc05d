#pragma once

#include "ToggleButton.h"

namespace nrl
{
/** The bypass switch: reads "Bypassed" or "Active", and its background
    blinks once a second while bypassed. */
class BypassBytton : public ToggleButton,
                     private juce::Timer
{
public:
    BypassBytton (IComponentData& data, const juce::Identifier& id);
    ~BypassBytton() override;

    void paintToggle (juce::Graphics& g, bool isOn) override;
    void timerCallback() override;

    bool isBlinkOn() const noexcept { return blink; }
    using juce::Timer::getTimerInterval;
    using juce::Timer::isTimerRunning;

private:
    bool blink = false;
    kra::ValueTreeCallbacks callbacks;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BypassBytton)
};

} // namespace nrl
