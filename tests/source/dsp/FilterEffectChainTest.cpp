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
