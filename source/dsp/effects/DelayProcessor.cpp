#include "DelayProcessor.h"

namespace nrl
{
const juce::String DelayProcessor::Parameters::Name { "Delay" };
const juce::String DelayProcessor::Parameters::DelayTime { "Time" };
const juce::String DelayProcessor::Parameters::Feedback { "Feedback" };
const juce::String DelayProcessor::Parameters::Mix { "Mix" };

void DelayProcessor::setSampleRate (double sampleRate)
{
    lines.setSampleRate (sampleRate);
}

void DelayProcessor::process (VoiceBuffers& voices)
{
    const auto numVoices = std::min (voices.size(), MaxVoices);

    for (std::size_t v = 0; v < numVoices; ++v)
    {
        auto& line = lines[v];
        const auto feedback = line.feedback;
        const auto mix = line.mix;
        auto cursor = line.start();

        for (auto& sample : voices[v])
        {
            const auto x = sample;
            const auto delayed = cursor.read();
            cursor.write (feedback * delayed + x);
            sample = x * (1.0f - mix) + delayed * mix;
        }

        line.finish (cursor);
        lines.setRampFromBlockLength (line, voices[v].size());
    }
}

} // namespace nrl
