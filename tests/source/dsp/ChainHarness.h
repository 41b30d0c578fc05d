#pragma once

#include "dsp/NimBrelProcessor.h"
#include "effects/EffectSlotHarness.h"

#include <array>
#include <span>
#include <vector>

namespace nrl::test
{
/** The effect chain with its directors and three vector spaces of its own,
    one voice and every slot empty unless told otherwise. Parameters are set
    through their on-change functions, as the processor's dispatch would. */
struct ChainHarness
{
    using Channels = std::vector<std::vector<float>>;

    explicit ChainHarness (int numChannels = 1, double sampleRate = 48000.0, int blockSize = 512)
    {
        chain.prepare (numChannels, sampleRate, blockSize);
        setVoices (1);
        setSlots (IEffectProcessor::Type::None, IEffectProcessor::Type::None, IEffectProcessor::Type::None);
    }

    void set (const juce::String& identifier, float value) { dispatch (director, identifier, value); }

    void setVoices (int n)
    {
        chain.setVoiceCount (n);
        spaces[0].voiceCount = static_cast<std::size_t> (n);
    }

    void setSlots (IEffectProcessor::Type first, IEffectProcessor::Type second, IEffectProcessor::Type third)
    {
        set ("ProcessorType1", static_cast<float> (first));
        set ("ProcessorType2", static_cast<float> (second));
        set ("ProcessorType3", static_cast<float> (third));
    }

    Channels run (Channels channels)
    {
        std::array<std::span<float>, MaxChannels> spans;

        for (std::size_t c = 0; c < channels.size(); ++c)
            spans[c] = channels[c];

        chain.process (spaces, std::span (spans).first (channels.size()));
        return channels;
    }

    std::vector<float> run (std::vector<float> samples) { return run (Channels { std::move (samples) })[0]; }

    /** Silence long enough for every glide to settle. */
    void settle (std::size_t numChannels = 1) { run (Channels (numChannels, std::vector<float> (2048, 0.0f))); }

    ParameterDirector director;
    NimBrelProcessor chain { director };
    VectorSpaceProcessors spaces {};
};

} // namespace nrl::test
