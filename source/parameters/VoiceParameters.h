#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace nrl
{
struct VoiceParameters
{
    static const juce::Identifier VoiceCount;
    /** 1 to 16, continuous; the voice-count slider works on it. */
    static const juce::NormalisableRange<float> VoiceCountNormalisableRange;

    /** The whole voice count of a normalised value, 1 to 16; a value out
        of range is clamped and a non-finite one counts as 1, so a damaged
        state never reaches past the 16 voices. */
    static int voiceCountFromNormalised (double normalised);
};

} // namespace nrl
