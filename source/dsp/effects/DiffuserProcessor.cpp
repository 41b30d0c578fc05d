#include "DiffuserProcessor.h"

namespace nrl
{
const juce::String DiffuserProcessor::Parameters::Name { "Diffuser" };
const juce::String DiffuserProcessor::Parameters::DelayTime { "DelayTime" };
const juce::String DiffuserProcessor::Parameters::Feedback { "Feedback" };
const juce::String DiffuserProcessor::Parameters::Mix { "Mix" };

const std::unordered_map<std::size_t, Hadamard> DiffuserProcessor::m_hadamard = DiffuserProcessor::CreateMatrices();

std::unordered_map<std::size_t, Hadamard> DiffuserProcessor::CreateMatrices()
{
    std::unordered_map<std::size_t, Hadamard> matrices;

    for (std::size_t size = 1; size <= MaxVoices; size *= 2)
        matrices.emplace (size, Hadamard (size));

    return matrices;
}

const Hadamard& DiffuserProcessor::getHadamard (std::size_t n)
{
    std::size_t size = 1;

    while (size < n && size < MaxVoices)
        size *= 2;

    return m_hadamard.at (size);
}

void DiffuserProcessor::setSampleRate (double sampleRate)
{
    lines.setSampleRate (sampleRate);
}

void DiffuserProcessor::process (VoiceBuffers& voices)
{
    const auto numVoices = std::min (voices.size(), MaxVoices);

    if (numVoices == 0)
        return;

    auto length = voices[0].size();

    for (std::size_t k = 1; k < numVoices; ++k)
        length = std::min (length, voices[k].size());

    if (length == 0)
        return;

    // The cells are +-1, so each scaled cell equals cell * (1 / sqrt(size))
    // exactly; taken out of the sample loop. Voice counts that are not a
    // power of two use the top-left block of the next larger matrix.
    const auto& matrix = getHadamard (numVoices);
    std::array<std::array<float, MaxVoices>, MaxVoices> mixing {};

    for (std::size_t k = 0; k < numVoices; ++k)
        for (std::size_t l = 0; l < numVoices; ++l)
            mixing[k][l] = matrix.getCell (k, l);

    std::array<DelayLine::Cursor, MaxVoices> cursors;
    std::array<float*, MaxVoices> samples;
    std::array<float, MaxVoices> feedbacks;
    std::array<float, MaxVoices> mixes;

    for (std::size_t k = 0; k < numVoices; ++k)
    {
        cursors[k] = lines[k].start();
        samples[k] = voices[k].data();
        feedbacks[k] = lines[k].feedback;
        mixes[k] = lines[k].mix;
    }

    for (std::size_t j = 0; j < length; ++j)
    {
        std::array<float, MaxVoices> reads {};

        for (std::size_t k = 0; k < numVoices; ++k)
            reads[k] = cursors[k].read();

        for (std::size_t k = 0; k < numVoices; ++k)
        {
            const auto x = samples[k][j];
            auto sum = x;

            for (std::size_t l = 0; l < numVoices; ++l)
                sum += mixing[k][l] * reads[l];

            cursors[k].write (sum * feedbacks[k] + x);
            samples[k][j] = (1.0f - mixes[k]) * x + mixes[k] * reads[k];
        }
    }

    for (std::size_t k = 0; k < numVoices; ++k)
        lines[k].finish (cursors[k]);
}

} // namespace nrl
