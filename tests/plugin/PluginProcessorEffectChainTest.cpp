#include <gtest/gtest.h>

#include "dsp/NimBrelProcessor.h"
#include "parameters/VoiceParameters.h"
#include "plugin/PluginProcessor.h"
#include "support/TestSignals.h"

#include <random>

namespace
{
using Type = nrl::IEffectProcessor::Type;

void setNormalised (NimbrelAudioProcessor& processor, const juce::Identifier& identifier, float value)
{
    auto* parameter = processor.findParameter (identifier);
    ASSERT_NE (parameter, nullptr) << identifier.toString();
    parameter->setValue (value);
}

void setSlots (NimbrelAudioProcessor& processor, Type first, Type second, Type third)
{
    setNormalised (processor, nrl::NimBrelProcessor::ProcessorType1, (float) first / 6.0f);
    setNormalised (processor, nrl::NimBrelProcessor::ProcessorType2, (float) second / 6.0f);
    setNormalised (processor, nrl::NimBrelProcessor::ProcessorType3, (float) third / 6.0f);
}

juce::AudioBuffer<float> noiseBuffer (int numChannels, int numSamples, std::uint32_t seed)
{
    juce::AudioBuffer<float> buffer (numChannels, numSamples);

    for (int c = 0; c < numChannels; ++c)
    {
        const auto samples = nrl::test::noise ((std::size_t) numSamples, 0.5f, seed + (std::uint32_t) c);
        buffer.copyFrom (c, 0, samples.data(), numSamples);
    }

    return buffer;
}

// The chain is handed the first eleven channels of a wider host buffer;
// the ones beyond pass untouched, and narrower buffers process what they have.
TEST (EffectChainProcessor, ProcessesTheFirstElevenChannelsOnly)
{
    for (const auto numChannels : { 1, 2, 6, 11, 13, 16 })
    {
        NimbrelAudioProcessor processor;
        // The chain prepares the layout's channels, so the layout is as wide as the buffer.
        processor.setPlayConfigDetails (numChannels, numChannels, 48000.0, 512);
        processor.prepareToPlay (48000.0, 512);
        setSlots (processor, Type::Delay, Type::Distortion, Type::None);
        setNormalised (processor, nrl::NimBrelProcessor::Mix, 1.0f);
        setNormalised (processor, "DistortionMix0_Effect", 1.0f);

        const auto input = noiseBuffer (numChannels, 512, 11);
        auto buffer = input;
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);

        for (int c = 0; c < numChannels; ++c)
        {
            auto same = true;

            for (int i = 0; i < buffer.getNumSamples(); ++i)
                same = same && buffer.getSample (c, i) == input.getSample (c, i);

            EXPECT_EQ (same, c >= 11) << numChannels << " channels, channel " << c;
        }
    }
}

// The chain follows its parameters through the processor's dispatch: a
// one-sample delay on one voice moves the block by one sample.
TEST (EffectChainProcessor, FollowsItsParametersThroughTheDispatch)
{
    NimbrelAudioProcessor processor;
    processor.prepareToPlay (48000.0, 2048);
    setSlots (processor, Type::Delay, Type::None, Type::None);
    setNormalised (processor, nrl::VoiceParameters::VoiceCount, 0.0f);
    setNormalised (processor, "DelayTime0_Effect", 0.0f);
    setNormalised (processor, "DelayFeedback0_Effect", 0.0f);
    setNormalised (processor, "DelayMix0_Effect", 1.0f);
    setNormalised (processor, nrl::NimBrelProcessor::Mix, 1.0f);

    juce::MidiBuffer midi;
    juce::AudioBuffer<float> settle (1, 2048);
    settle.clear();
    processor.processBlock (settle, midi);

    const auto input = noiseBuffer (1, 1024, 3);
    auto buffer = input;
    processor.processBlock (buffer, midi);

    EXPECT_EQ (buffer.getSample (0, 0), 0.0f);

    for (int i = 1; i < buffer.getNumSamples(); ++i)
        ASSERT_EQ (buffer.getSample (0, i), input.getSample (0, i - 1)) << i;
}

class EffectChainFuzz : public testing::TestWithParam<double>
{
};

// Every parameter but the bypass jumps to a random value, often to the very
// ends of its range, before one block in four (so feedback has time to
// build up), for seconds of noise in random block lengths: every output
// sample stays finite.
TEST_P (EffectChainFuzz, RandomParametersKeepEveryOutputSampleFinite)
{
    const auto sampleRate = GetParam();
    NimbrelAudioProcessor processor;
    processor.prepareToPlay (sampleRate, 512);

    std::vector<kra::Parameter*> parameters;

    for (const auto& identifier : processor.getParameterIdList())
        if (identifier != nrl::NimBrelProcessor::BypassParameter)
            parameters.push_back (processor.findParameter (identifier));

    std::mt19937 random (99);
    std::uniform_real_distribution<float> uniform (0.0f, 1.0f);
    std::uniform_int_distribution<int> length (1, 512);
    juce::AudioBuffer<float> buffer (2, 512);
    juce::MidiBuffer midi;

    const auto totalSamples = (std::int64_t) (sampleRate * 4.0);

    for (std::int64_t done = 0; done < totalSamples;)
    {
        if (uniform (random) < 0.25f)
        {
            for (auto* parameter : parameters)
            {
                const auto pick = uniform (random);
                parameter->setValue (pick < 0.15f ? 0.0f : pick > 0.85f ? 1.0f : uniform (random));
            }
        }

        const auto numSamples = length (random);
        buffer.setSize (2, numSamples, false, false, true);

        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < numSamples; ++i)
                buffer.setSample (c, i, 2.0f * uniform (random) - 1.0f);

        processor.processBlock (buffer, midi);

        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < numSamples; ++i)
                ASSERT_TRUE (std::isfinite (buffer.getSample (c, i))) << "after " << done + i << " samples, channel " << c;

        done += numSamples;
    }
}

INSTANTIATE_TEST_SUITE_P (Rates, EffectChainFuzz, testing::Values (44100.0, 96000.0));

// Loud noise into long feedback, then silence: the tail dies away without
// ever leaving denormal numbers in the output.
TEST (EffectChainProcessor, LongSilenceAfterFeedbackLeavesNoDenormals)
{
    NimbrelAudioProcessor processor;
    processor.prepareToPlay (48000.0, 512);
    setSlots (processor, Type::Delay, Type::Diffuser, Type::Delay);

    for (const auto* identifier : { "DelayFeedback0_Effect", "DiffuserFeedback1_Effect", "DelayFeedback2_Effect" })
        setNormalised (processor, identifier, 0.9f);

    for (const auto* identifier : { "DelayTime0_Effect", "DiffuserDelayTime1_Effect", "DelayTime2_Effect" })
        setNormalised (processor, identifier, 0.01f);

    juce::MidiBuffer midi;

    for (int block = 0; block < 20; ++block)
    {
        auto loud = noiseBuffer (2, 512, (std::uint32_t) block);
        processor.processBlock (loud, midi);
    }

    juce::AudioBuffer<float> buffer (2, 512);

    for (int block = 0; block < 2000; ++block)
    {
        buffer.clear();
        processor.processBlock (buffer, midi);

        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < 512; ++i)
                ASSERT_EQ (std::fpclassify (buffer.getSample (c, i)) == FP_SUBNORMAL, false) << "block " << block;
    }

    EXPECT_EQ (buffer.getMagnitude (0, 512), 0.0f);
}

} // namespace
