/*
 * Runs the distortion effect on voice buffers and compares the result with closed forms or a small
 * reference model. Kernels without memory go through a helper that builds a new processor for each
 * call. The sample-and-hold tests keep one processor across process calls, because its count and
 * held value belong to a voice and carry over between blocks. Type, amount and mix are set before
 * process, which overwrites the buffers, so input needed later is copied first.
 */
#include <gtest/gtest.h>

#include "dsp/effects/DistortionProcessor.h"
#include "support/TestSignals.h"

#include <cmath>
#include <functional>

namespace
{
using nrl::DistortionProcessor;
using nrl::DistortionType;
using VoiceBuffers = nrl::IEffectProcessor::VoiceBuffers;

/** A ramp from -1.5 to 1.5 in steps that hit no rounding boundary exactly. */
std::vector<float> ramp()
{
    std::vector<float> samples;

    // Without the small offset, i = 1625 would land on 0.125, and 0.125 * 4 = 0.5 is a tie for the
    // coarse bitcrush, where a last-bit difference picks another step.
    for (int i = 0; i < 3001; ++i)
        samples.push_back (-1.5f + (float) i * 0.001f + 0.0000037f);

    return samples;
}

// Parameters are set for voice 0 only, so the input has to stay the single voice of the buffers.
std::vector<float> distort (DistortionType type, float amount, float mix, std::vector<float> input)
{
    DistortionProcessor processor;
    processor.setType (type);
    processor.setDistortionParameters (0, amount, mix);
    VoiceBuffers voices { std::move (input) };
    processor.process (voices);
    return voices[0];
}

double clip (double x, double limit) { return std::max (-limit, std::min (limit, x)); }

struct KernelCase
{
    const char* name;
    DistortionType type;
    float amount;
    std::function<double (double)> expected; // at mix 1, for samples within full scale
    // 0 demands exact equality, which works where the expected value is itself a float: multiples
    // of 1/64 or 1/4, or the unchanged input.
    double tolerance;
};

class DistortionKernel : public testing::TestWithParam<KernelCase>
{
};

// Each memoryless kernel against its closed form over a ramp through full
// scale, at amount 0 and 1, fully wet.
TEST_P (DistortionKernel, FollowsItsCurveAtTheEndsOfTheAmount)
{
    const auto& c = GetParam();
    const auto input = ramp();
    const auto output = distort (c.type, c.amount, 1.0f, input);

    for (std::size_t i = 0; i < input.size(); ++i)
    {
        // The closed forms hold up to full scale only: for soft clip 1 at 1.5 the divisor would be
        // 50^-0.5 and the formula would give about 28, while the kernel stays at 4.
        if (std::abs (input[i]) <= 1.0f)
        {
            ASSERT_NEAR (output[i], c.expected (input[i]), c.tolerance) << c.name << " at " << input[i];
        }
    }
}

// In the clip, tanh and sine rows the amount moves the drive from 1 to 50. At amount 1, hard clip
// turns 0.01 into 50 * 0.01 * 0.5 = 0.25, soft clip turns 0.5 into 4 * tanh(25) / sqrt(50), about
// 0.566, and bitcrush turns 0.3 into round(1.2) / 4 = 0.25.
INSTANTIATE_TEST_SUITE_P (
    Kernels,
    DistortionKernel,
    testing::Values (
        KernelCase { "bitcrush 0: steps of 1/64", DistortionType::Bitcrush, 0.0f, [] (double x) { return std::round (x * 64.0) / 64.0; }, 0.0 },
        KernelCase { "bitcrush 1: steps of 1/4", DistortionType::Bitcrush, 1.0f, [] (double x) { return std::round (x * 4.0) / 4.0; }, 0.0 },
        KernelCase { "soft clip 0: tanh", DistortionType::SoftClip, 0.0f, [] (double x) { return std::tanh (x); }, 1.0e-6 },
        KernelCase { "soft clip 1", DistortionType::SoftClip, 1.0f, [] (double x) { return 4.0 * std::tanh (50.0 * x) / std::pow (50.0, 1.0 - std::abs (x)); }, 2.0e-5 },
        KernelCase { "hard clip 0: clip at 1", DistortionType::HardClip, 0.0f, [] (double x) { return clip (x, 1.0); }, 0.0 },
        KernelCase { "hard clip 1: +-0.5", DistortionType::HardClip, 1.0f, [] (double x) { return clip (50.0 * x, 1.0) * 0.5; }, 1.0e-6 },
        KernelCase { "sine 0: sin", DistortionType::Sine, 0.0f, [] (double x) { return std::sin (x); }, 1.0e-6 },
        KernelCase { "sine 1", DistortionType::Sine, 1.0f, [] (double x) { return std::sin (50.0 * x) * 0.25; }, 2.0e-6 },
        KernelCase { "rectify 0", DistortionType::Rectify, 0.0f, [] (double x) { return std::abs (std::tanh (x)); }, 1.0e-6 },
        KernelCase { "rectify 1", DistortionType::Rectify, 1.0f, [] (double x) { return std::abs (std::tanh (50.0 * x)); }, 1.0e-6 }));

TEST (DistortionMix, MixZeroPassesEveryKernelBitForBit)
{
    const auto input = nrl::test::noise (2048, 1.4f);

    // Counting through the types relies on their values running from 0 without gaps.
    for (auto type = 0u; type < nrl::NumDistortionTypes; ++type)
        for (const auto amount : { 0.0f, 0.3f, 1.0f })
            EXPECT_EQ (distort ((DistortionType) type, amount, 0.0f, input), input) << "type " << type << ", amount " << amount;
}

TEST (DistortionMix, PartialMixBlendsDryAndWet)
{
    const auto input = ramp();
    // Wet comes from the processor itself, so only the blend is checked. An input of 1 clips to
    // 0.5 and gives 0.75 * 1 + 0.25 * 0.5 = 0.875.
    const auto wet = distort (DistortionType::HardClip, 1.0f, 1.0f, input);
    const auto blend = distort (DistortionType::HardClip, 1.0f, 0.25f, input);

    for (std::size_t i = 0; i < input.size(); ++i)
        ASSERT_NEAR (blend[i], 0.75f * input[i] + 0.25f * wet[i], 1.0e-6f);
}

/** What sample and hold gives for a hold length: the held value starts at
    0, and a sample is taken whenever the count since the last take reaches
    the hold length. */
std::vector<float> referenceHold (const std::vector<float>& input, int holdLength, int& counter, float& held)
{
    std::vector<float> output;

    for (const auto x : input)
    {
        // Counting before the comparison means that, from a zero count, length 32 first takes
        // index 31, and lengths 0 and 1 both take every sample. Count and held value are the
        // caller's, so they go on into the next block.
        if (++counter >= holdLength)
        {
            held = x;
            counter = 0;
        }

        output.push_back (held);
    }

    return output;
}

TEST (DistortionSampleAndHold, HoldsForUpToThirtyTwoSamplesAcrossBlocks)
{
    // Amount * 32 gives the length. For 0.02 that is 0.64, where rounding either way leads to the
    // same output, as lengths 0 and 1 act alike.
    const std::pair<float, int> cases[] = { { 0.0f, 0 }, { 0.02f, 0 }, { 0.5f, 16 }, { 1.0f, 32 } };

    for (const auto& [amount, holdLength] : cases)
    {
        DistortionProcessor processor;
        processor.setType (DistortionType::SampleAndHold);
        processor.setDistortionParameters (0, amount, 1.0f);
        int counter = 0;
        float held = 0.0f;

        for (std::uint32_t block = 0; block < 3; ++block)
        {
            // 100 is no multiple of 16 or 32, so holds straddle the blocks: at length 32 the first
            // block takes 31, 63 and 95 and leaves a count of 4, so the next block takes at index
            // 27.
            VoiceBuffers voices { nrl::test::noise (100, 1.0f, block + 7) };
            const auto expected = referenceHold (voices[0], holdLength, counter, held);
            processor.process (voices);
            ASSERT_EQ (voices[0], expected) << "amount " << amount << ", block " << block;
        }
    }
}

TEST (DistortionSampleAndHold, MixZeroStillAdvancesTheCount)
{
    DistortionProcessor processor;
    processor.setType (DistortionType::SampleAndHold);
    processor.setDistortionParameters (0, 1.0f, 0.0f);
    VoiceBuffers dry { nrl::test::noise (10) };
    processor.process (dry);

    // Only the mix changes; this call must keep the count, or the take would come at index 31
    // instead of 21.
    processor.setDistortionParameters (0, 1.0f, 1.0f);
    VoiceBuffers wet { nrl::test::noise (64, 1.0f, 3) };
    const auto input = wet[0];
    processor.process (wet);

    // 10 counts went by while dry: the next take is the 22nd sample.
    for (std::size_t i = 0; i < 21; ++i)
        ASSERT_EQ (wet[0][i], 0.0f);

    // The value from index 21 lasts 32 samples, up to index 52; index 53 is the next take.
    for (std::size_t i = 21; i < 53; ++i)
        ASSERT_EQ (wet[0][i], input[21]);
}

TEST (DistortionSampleAndHold, VoicesHoldIndependently)
{
    DistortionProcessor processor;
    processor.setType (DistortionType::SampleAndHold);
    processor.setDistortionParameters (0, 0.5f, 1.0f);
    processor.setDistortionParameters (1, 1.0f, 1.0f);
    // Equal input with different amounts makes a count or held value shared between voices show up
    // as a mismatch.
    VoiceBuffers voices (2, nrl::test::noise (256));
    const auto input = voices[0];
    processor.process (voices);

    int counters[2] = {};
    float held[2] = {};
    EXPECT_EQ (voices[0], referenceHold (input, 16, counters[0], held[0]));
    EXPECT_EQ (voices[1], referenceHold (input, 32, counters[1], held[1]));
}

TEST (DistortionType, SwitchingBackResumesTheKernelsState)
{
    DistortionProcessor processor;
    processor.setType (DistortionType::SampleAndHold);
    processor.setDistortionParameters (0, 1.0f, 1.0f);
    VoiceBuffers first { nrl::test::noise (40) };
    // Index 31 is the 32nd sample and so the take; it is read before process overwrites the
    // buffer. The remaining 8 samples leave a count of 8.
    const auto taken = first[0][31];
    processor.process (first);

    processor.setType (DistortionType::SoftClip);
    VoiceBuffers other { nrl::test::noise (20) };
    processor.process (other);

    // Back to sample and hold: the value taken 8 samples before the switch
    // is still held for the rest of its 32 samples.
    processor.setType (DistortionType::SampleAndHold);
    // If the 20 soft-clipped samples had counted too, the take would come at index 3 instead of
    // 23.
    VoiceBuffers again { std::vector<float> (30, 0.5f) };
    processor.process (again);

    for (std::size_t i = 0; i < 23; ++i)
        ASSERT_EQ (again[0][i], taken) << i;

    EXPECT_EQ (again[0][23], 0.5f);
}

TEST (DistortionType, UnknownTypePassesTheVoicesUnchanged)
{
    const auto input = nrl::test::noise (512);
    EXPECT_EQ (distort ((DistortionType) 6, 1.0f, 1.0f, input), input);
    EXPECT_EQ (distort ((DistortionType) 1000, 1.0f, 1.0f, input), input);
}

// Beyond full scale the soft clip stays at its full-scale level instead of
// growing by drive^(|x| - 1), which would reach infinity at |x| near 23.
TEST (DistortionSoftClip, StaysBoundedBeyondFullScale)
{
    const std::vector<float> hot { 1.0f, 1.5f, 2.0f, 30.0f, 1000.0f, -1.0e6f, -2.0f };

    for (const auto amount : { 0.0f, 0.5f, 1.0f })
    {
        const auto output = distort (DistortionType::SoftClip, amount, 1.0f, hot);
        // The drive is 49 * amount + 1, and at full scale the divisor drive^(1 - |x|) is 1, which
        // leaves this gain. For amount 0.5 and a sample of -2 that is 2.5 * tanh(51) with the sign
        // put back, so -2.5.
        const auto gain = 3.0f * amount + 1.0f;

        for (std::size_t i = 0; i < hot.size(); ++i)
            EXPECT_NEAR (output[i], std::copysign (gain * std::tanh ((49.0f * amount + 1.0f) * std::abs (hot[i])), hot[i]), 1.0e-6f)
                << "amount " << amount << " at " << hot[i];
    }
}

} // namespace
