#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** A host play head that reports whatever the test sets. */
struct FakePlayHead : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override { return position; }

    static juce::Optional<PositionInfo> at (juce::Optional<double> bpm, juce::Optional<double> ppq)
    {
        PositionInfo info;
        info.setBpm (bpm);
        info.setPpqPosition (ppq);
        return info;
    }

    juce::Optional<PositionInfo> position;
};
