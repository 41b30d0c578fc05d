#include <gtest/gtest.h>

#include "ChainHarness.h"
#include "dsp/NimBrelProcessor.h"
#include "support/TestSignals.h"

namespace
{
using Type = nrl::IEffectProcessor::Type;
using Channels = std::vector<std::vector<float>>;

using FilterChain = nrl::test::ChainHarness;

struct SlotCase
{
    const char* name;
    Type type;
    std::vector<std::pair<const char*, float>> settings; // for slot index 1
    double frequency;
    double leftLevel, rightLevel; // output / input RMS on channels 0 and 1
};

class FilterEffectChain : public testing::TestWithParam<SlotCase>
{
};

// Each new type in the middle slot, on a stereo chain of four voices.
TEST_P (FilterEffectChain, SlotTypeShapesBothChannels)
{
    const auto& c = GetParam();
    FilterChain chain (2);
    chain.setVoices (4);
    chain.set ("ProcessorType2", static_cast<float> (c.type));

    for (const auto& [identifier, value] : c.settings)
        chain.set (identifier, value);

    const auto input = nrl::test::sine (48000, c.frequency, 48000.0, 0.5f);
    Channels output { input, input };

    for (std::size_t start = 0; start < input.size(); start += 512)
    {
        Channels block (2);

        for (std::size_t ch = 0; ch < 2; ++ch)
            block[ch].assign (input.begin() + static_cast<long> (start), input.begin() + static_cast<long> (std::min (start + 512, input.size())));

        block = chain.run (block);

        for (std::size_t ch = 0; ch < 2; ++ch)
            std::copy (block[ch].begin(), block[ch].end(), output[ch].begin() + static_cast<long> (start));
    }

    const auto inputLevel = nrl::test::rms (input, 24000);
    EXPECT_NEAR (nrl::test::rms (output[0], 24000) / inputLevel, c.leftLevel, 0.01);
    EXPECT_NEAR (nrl::test::rms (output[1], 24000) / inputLevel, c.rightLevel, 0.01);
}

INSTANTIATE_TEST_SUITE_P (
    FilterEffect,
    FilterEffectChain,
    testing::Values (
        SlotCase { "LowPassBelowTheTone", Type::Filter, { { "FilterType1_Effect", 0.0f }, { "FilterOrder1_Effect", 1.0f }, { "FilterCutoff1_Effect", 0.3f } }, 8000.0, 0.0, 0.0 },
        SlotCase { "HighPassBelowTheTone", Type::Filter, { { "FilterType1_Effect", 1.0f }, { "FilterOrder1_Effect", 1.0f }, { "FilterCutoff1_Effect", 0.3f } }, 8000.0, 1.0, 1.0 },
        SlotCase { "BandStopAtTheTone", Type::Filter, { { "FilterType1_Effect", 3.0f }, { "FilterOrder1_Effect", 0.0f }, { "FilterCutoff1_Effect", 0.49f } }, 20.0 + std::pow (19980.0, std::sqrt (0.49)), 0.0, 0.0 },
        SlotCase { "AllpassKeepsTheLevel", Type::Allpass, { { "AllpassOrder1_Effect", 3.0f }, { "AllpassCutoff1_Effect", 0.4f } }, 1000.0, 1.0, 1.0 },
        SlotCase { "BalanceCentred", Type::Balance, { { "BalancePan1_Effect", 0.5f }, { "BalanceGain1_Effect", 0.8f } }, 1000.0, 1.0, 1.0 },
        SlotCase { "BalanceRight", Type::Balance, { { "BalancePan1_Effect", 1.0f }, { "BalanceGain1_Effect", 0.8f } }, 1000.0, 0.0, 1.0 },
        SlotCase { "BalanceLeft", Type::Balance, { { "BalancePan1_Effect", 0.0f }, { "BalanceGain1_Effect", 0.8f } }, 1000.0, 1.0, 0.0 }),
    [] (const auto& info) { return std::string (info.param.name); });

// An allpass slot whose order was never dispatched has no stages and passes
// the voices; so does one on a channel the chain was not prepared for.
TEST (FilterEffectChainStages, AllpassWithoutStagesPassesTheSignal)
{
    FilterChain chain (1);
    chain.set ("ProcessorType1", static_cast<float> (Type::Allpass));
    chain.set ("AllpassCutoff0_Effect", 0.5f);

    const auto input = nrl::test::noise (512, 0.5f);
    EXPECT_EQ (chain.run (Channels { input })[0], input);

    chain.set ("AllpassOrder0_Effect", 1.0f);
    const auto output = chain.run (Channels { input, input });
    EXPECT_NE (output[0], input);
    EXPECT_EQ (output[1], input);
}

} // namespace

namespace
{
struct GlideCase
{
    const char* name;
    Type type;
    const char* order;
    float orderIndex;
    const char* cutoff;
};

class FilterEffectGlide : public testing::TestWithParam<GlideCase>
{
};

/** The largest third difference of the signal over [from, to): a smooth tone
    keeps it tiny, a step in the filter's coefficients shows as a spike. */
float largestThirdDifference (const std::vector<float>& y, std::size_t from, std::size_t to)
{
    auto largest = 0.0f;

    for (auto n = std::max<std::size_t> (from, 3); n < to; ++n)
        largest = std::max (largest, std::abs (y[n] - 3.0f * y[n - 1] + 3.0f * y[n - 2] - y[n - 3]));

    return largest;
}

// A host that prepares once: the stages the order adds come after the
// prepare, and a cutoff step through them must glide over 5 ms like the
// first stage's, with no spike where the new block starts.
TEST_P (FilterEffectGlide, CutoffStepAfterASinglePrepareGlides)
{
    const auto& c = GetParam();
    FilterChain chain (1);
    chain.set ("ProcessorType1", static_cast<float> (c.type));
    chain.set (c.order, c.orderIndex);
    chain.set (c.cutoff, 0.35f);

    constexpr std::size_t blockSize = 512;
    const auto input = nrl::test::sine (6 * blockSize, 300.0, 48000.0, 0.5f);
    std::vector<float> output;

    for (std::size_t block = 0; block < 6; ++block)
    {
        if (block == 4)
            chain.set (c.cutoff, 0.65f);

        const auto start = input.begin() + static_cast<long> (block * blockSize);
        const auto processed = chain.run (std::vector<float> (start, start + static_cast<long> (blockSize)));
        output.insert (output.end(), processed.begin(), processed.end());
    }

    // A jump gives a spike some thousand times the steady tone's where the
    // block starts; the start of a glide only bends the tone a little.
    const auto boundary = 4 * blockSize;
    const auto steady = largestThirdDifference (output, boundary - blockSize, boundary);
    EXPECT_LT (largestThirdDifference (output, boundary, boundary + 16), 20.0f * steady);
}

INSTANTIATE_TEST_SUITE_P (FilterEffect, FilterEffectGlide,
                          testing::Values (GlideCase { "AllpassTwoStages", Type::Allpass, "AllpassOrder0_Effect", 1.0f, "AllpassCutoff0_Effect" },
                                           GlideCase { "AllpassFourStages", Type::Allpass, "AllpassOrder0_Effect", 3.0f, "AllpassCutoff0_Effect" },
                                           GlideCase { "Filter24dB", Type::Filter, "FilterOrder0_Effect", 1.0f, "FilterCutoff0_Effect" }),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace
