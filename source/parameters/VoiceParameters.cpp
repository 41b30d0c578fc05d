#include "VoiceParameters.h"

namespace nrl
{
const juce::Identifier VoiceParameters::VoiceCount { "VoiceCount" };
const juce::NormalisableRange<float> VoiceParameters::VoiceCountNormalisableRange { 1.0f, 16.0f, 0.0f, 1.0f };

int VoiceParameters::voiceCountFromNormalised (double normalised)
{
    if (! std::isfinite (normalised))
        return 1;

    const auto& range = VoiceCountNormalisableRange;
    const auto count = std::roundf (range.convertFrom0to1 ((float) juce::jlimit (0.0, 1.0, normalised)));
    return (int) juce::jlimit (range.start, range.end, count);
}

} // namespace nrl
