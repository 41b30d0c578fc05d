#include "VoiceParameters.h"

namespace nrl
{
const juce::Identifier VoiceParameters::VoiceCount { "VoiceCount" };
const juce::NormalisableRange<float> VoiceParameters::VoiceCountNormalisableRange { 1.0f, 16.0f, 0.0f, 1.0f };

} // namespace nrl
