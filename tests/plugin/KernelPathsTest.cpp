#include <gtest/gtest.h>

#include "dsp/NimBrelProcessor.h"
#include "dsp/effects/distortion/BitCrush.h"
#include "parameters/VoiceParameters.h"
#include "plugin/PluginProcessor.h"
#include "support/KernelPaths.h"
#include "support/TestSignals.h"

#include <cstring>

// The optimised loops against the plain reference: two processors fed the
// same noise and the same parameter moves, one block with the plain path,
// the same block with an optimised one, and every output sample compared
// bit for bit.
namespace
{
using kra::dsp::KernelPath;
using Type = nrl::IEffectProcessor::Type;

using nrl::test::KernelPathRestorer;

struct PathCase
{
    const char* name;
    bool worstCase;  // otherwise the starter preset as it loads
    int voices;      // 0: the preset's own count
    int laterVoices; // the count from the middle of the run on
    double sampleRate;
    int blockSize;
};

void set (NimbrelAudioProcessor& processor, const juce::String& identifier, float normalised)
{
    auto* parameter = processor.findParameter (identifier);
    ASSERT_NE (parameter, nullptr) << identifier;
    parameter->setValue (normalised);
}

void setVoices (NimbrelAudioProcessor& processor, int voices)
{
    set (processor, nrl::VoiceParameters::VoiceCount.toString(), (float) (voices - 1) / 15.0f);
}

/** The benchmarks' worst case, with the transforms driven by the macros
    instead of LFOs: an LFO starts from a random phase, a macro from the
    value it is given. */
void setUpWorstCase (NimbrelAudioProcessor& processor)
{
    set (processor, nrl::NimBrelProcessor::ProcessorType1.toString(), (float) Type::Diffuser / 6.0f);
    set (processor, nrl::NimBrelProcessor::ProcessorType2.toString(), (float) Type::Filter / 6.0f);
    set (processor, nrl::NimBrelProcessor::ProcessorType3.toString(), (float) Type::Allpass / 6.0f);
    set (processor, "FilterType1_Effect", 2.0f / 3.0f);
    set (processor, "FilterOrder1_Effect", 1.0f);
    set (processor, "AllpassOrder2_Effect", 1.0f);

    std::mt19937 random (11);
    std::uniform_real_distribution<float> uniform (0.0f, 1.0f);

    for (const auto& identifier : processor.getParameterIdList())
        if (identifier.toString().contains ("_Effect_VectorSpace"))
            set (processor, identifier.toString(), uniform (random));

    for (int space = 1; space <= 3; ++space)
    {
        const auto transform = "_VectorSpace" + juce::String (space) + "Transform1";
        set (processor, "X" + transform + "_Macro" + juce::String (space), 1.0f);
        set (processor, "Y" + transform + "_Macro" + juce::String (space + 1), 0.0f);
    }
}

void setUp (NimbrelAudioProcessor& processor, const PathCase& c)
{
    for (int lfo = 1; lfo <= 6; ++lfo)
        set (processor, "Enable_Lfo" + juce::String (lfo), 0.0f);

    if (c.worstCase)
        setUpWorstCase (processor);

    if (c.voices > 0)
        setVoices (processor, c.voices);

    processor.prepareToPlay (c.sampleRate, c.blockSize);
}

/** What the host moves during the run: the macros every block, a cutoff
    and a delay time now and then. */
void moveParameters (NimbrelAudioProcessor& processor, int block)
{
    for (int macro = 1; macro <= 4; ++macro)
        set (processor, "Macro_" + juce::String (macro), 0.5f + 0.5f * (float) std::sin (0.05 * block + macro));

    if (block % 37 == 0)
    {
        const auto value = (float) ((block / 37) % 5) / 4.0f;
        set (processor, "AllpassCutoff1_Effect", value);
        set (processor, "AllpassCutoff2_Effect", value);
        set (processor, "DelayTime2_Effect", value);
        set (processor, "DiffuserDelayTime0_Effect", 1.0f - value);
    }
}

class KernelPathsTest : public ::testing::TestWithParam<std::tuple<PathCase, KernelPath>>
{
};

// Equal to the plain reference, and not by passing the input through: the
// chain must change the signal.
TEST_P (KernelPathsTest, OptimisedPathGivesThePlainReferenceBitForBit)
{
    const auto& [c, path] = GetParam();

    if (! nrl::test::canRun (path))
        GTEST_SKIP() << "no AVX2 on this processor";

    KernelPathRestorer restorer;
    const auto numSamples = (int) c.sampleRate; // one second
    const auto left = nrl::test::noise ((size_t) numSamples, 0.9f, 3);
    const auto right = nrl::test::noise ((size_t) numSamples, 0.9f, 4);

    NimbrelAudioProcessor plain;
    NimbrelAudioProcessor optimised;
    setUp (plain, c);
    setUp (optimised, c);

    juce::MidiBuffer midi;
    int block = 0;
    auto changed = false;

    for (int start = 0; start < numSamples; start += c.blockSize, ++block)
    {
        const auto length = std::min (c.blockSize, numSamples - start);

        if (start <= numSamples / 2 && start + length > numSamples / 2 && c.laterVoices > 0)
        {
            setVoices (plain, c.laterVoices);
            setVoices (optimised, c.laterVoices);
        }

        moveParameters (plain, block);
        moveParameters (optimised, block);

        juce::AudioBuffer<float> reference (2, length);
        reference.copyFrom (0, 0, left.data() + start, length);
        reference.copyFrom (1, 0, right.data() + start, length);
        juce::AudioBuffer<float> result (reference);

        kra::dsp::setKernelPath (KernelPath::Plain);
        plain.processBlock (reference, midi);
        kra::dsp::setKernelPath (path);
        optimised.processBlock (result, midi);

        for (int channel = 0; channel < 2; ++channel)
        {
            const auto* expected = reference.getReadPointer (channel);
            const auto* actual = result.getReadPointer (channel);
            const auto* input = (channel == 0 ? left : right).data() + start;
            changed = changed || std::memcmp (expected, input, sizeof (float) * (size_t) length) != 0;

            if (std::memcmp (expected, actual, sizeof (float) * (size_t) length) != 0)
            {
                int i = 0;

                while (std::memcmp (expected + i, actual + i, sizeof (float)) == 0)
                    ++i;

                FAIL() << "channel " << channel << ", sample " << start + i << ": " << expected[i] << " plain, " << actual[i]
                       << " optimised";
            }
        }
    }

    EXPECT_TRUE (changed) << "the output is the input";
}

INSTANTIATE_TEST_SUITE_P (
    Cases,
    KernelPathsTest,
    ::testing::Combine (::testing::Values (PathCase { "WorstCase16Voices48k512", true, 16, 11, 48000.0, 512 },
                                           PathCase { "WorstCase4Voices44k32", true, 4, 7, 44100.0, 32 },
                                           PathCase { "WorstCase3Voices96k4096", true, 3, 16, 96000.0, 4096 },
                                           PathCase { "WorstCase9Voices48k333", true, 9, 1, 48000.0, 333 },
                                           PathCase { "StarterPreset48k512", false, 0, 0, 48000.0, 512 },
                                           PathCase { "StarterPreset44k64", false, 0, 13, 44100.0, 64 },
                                           PathCase { "StarterPreset16Voices88k1024", false, 16, 5, 88200.0, 1024 }),
                        ::testing::ValuesIn (nrl::test::optimisedKernelPaths)),
    [] (const auto& info) {
        return std::string (std::get<0> (info.param).name) + "_" + nrl::test::kernelPathName (std::get<1> (info.param));
    });

// The vectorised rounding of the bit crusher against the library's.
TEST (KernelPaths, BitCrushRoundsAsTheLibraryDoes)
{
    const float values[] = { 0.0f, -0.0f, 0.49999997f, 0.5f, -0.5f, 1.5f, -1.5f, 2.5f, -2.4999998f, 0.3f, -0.3f,
                             8388607.5f, -8388607.5f, 8388608.0f, 1.0e20f, -1.0e20f, 1.0e-40f,
                             std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::quiet_NaN() };

    for (const auto x : values)
    {
        const auto expected = std::round (x);
        const auto actual = nrl::BitCrush::roundHalfAwayFromZero (x);
        EXPECT_EQ (std::memcmp (&expected, &actual, sizeof (float)), 0) << x;
    }

    // The same values through the vector loops of every path, whole vectors
    // and a remainder; at amount 1 the step is a quarter, so the quartered
    // values land on halves.
    KernelPathRestorer restorer;
    std::vector<float> input;

    for (int copy = 0; copy < 3; ++copy)
        for (const auto x : values)
        {
            input.push_back (x * (float) (copy + 1));
            input.push_back (x * 0.25f * (float) (copy + 1));
        }

    for (const auto& [amount, mix] : { std::pair { 1.0f, 1.0f }, std::pair { 0.0f, 1.0f }, std::pair { 0.9f, 0.35f } })
    {
        auto expected = input;
        kra::dsp::setKernelPath (KernelPath::Plain);
        nrl::BitCrush().process (expected, amount, mix);

        for (const auto path : nrl::test::optimisedKernelPaths)
        {
            auto actual = input;
            kra::dsp::setKernelPath (path);
            nrl::BitCrush().process (actual, amount, mix);
            EXPECT_EQ (std::memcmp (expected.data(), actual.data(), sizeof (float) * input.size()), 0) << amount;
        }
    }
}
} // namespace
