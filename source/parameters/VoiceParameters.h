#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace nrl
{
struct VoiceParameters
{
    static const juce::Identifier VoiceCount;
    /** 1 to 16, continuous; the voice-count slider works on it. */
    static const juce::NormalisableRange<float> VoiceCountNormalisableRange;
};

} // namespace nrl
