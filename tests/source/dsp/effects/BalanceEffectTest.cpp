/*
 * Checks the level that pan and gain give a channel's voices, with the parameters set by name on a
 * harness slot. Both tests keep one order: number the channels, prepare, set the voice count, set
 * the parameters, calculate their values, and only then process, which scales the buffers in
 * place. The first test covers fixed settings on several channels, the second a pan that differs
 * from voice to voice.
 */
#include <gtest/gtest.h>

#include "EffectSlotHarness.h"
#include "dsp/effects/BalanceProcessor.h"
#include "support/TestSignals.h"

namespace
{
using nrl::BalanceProcessor;
using VoiceBuffers = nrl::IEffectProcessor::VoiceBuffers;

struct BalanceCase
{
    float pan, gain;
    std::size_t channel;
    float level; // of every voice on that channel
};

class BalanceEffectLevels : public testing::TestWithParam<BalanceCase>
{
};

// Pan and gain as normalised parameter values, through the slot's
// parameter set, on the channel instance the chain would use.
TEST_P (BalanceEffectLevels, ScalesEachChannelByPanAndGain)
{
    const auto [pan, gain, channel, level] = GetParam();
    nrl::test::EffectSlot<BalanceProcessor, nrl::MaxChannels> slot;

    for (std::size_t c = 0; c < slot.processors.size(); ++c)
        slot.processors[c].setChannel (static_cast<int> (c));

    slot.prepare (nrl::MaxChannels, 48000.0);
    slot.setVoices (4);
    slot.set ("BalancePan0_Effect", pan);
    slot.set ("BalanceGain0_Effect", gain);
    slot.parameters.calculateValues (slot.spaces);

    const auto input = nrl::test::noise (1000);
    VoiceBuffers voices (4, input);
    slot.processors[channel].process (voices);

    for (const auto& voice : voices)
        for (std::size_t i = 0; i < input.size(); ++i)
            ASSERT_FLOAT_EQ (voice[i], input[i] * level) << "sample " << i;

    // The loop above tolerates a few units of rounding. At unity the samples must come back bit
    // for bit, which is checked on voice 0.
    if (level == 1.0f)
    {
        EXPECT_EQ (voices[0], input);
    }
}

// The expected level is a pan factor times gain / 0.8, so gain 0.8 is unity and 1.0 gives 1.25.
// With p = 2 * pan - 1, pan 0.75 gives p = 0.5 and channel 0 drops to 1 - 0.5. Channel 7 goes
// silent at pan 0 just as channel 1 does.
INSTANTIATE_TEST_SUITE_P (BalanceEffect,
                          BalanceEffectLevels,
                          testing::Values (BalanceCase { 0.5f, 0.8f, 0, 1.0f },
                                           BalanceCase { 0.5f, 0.8f, 1, 1.0f },
                                           BalanceCase { 0.5f, 0.8f, 10, 1.0f },
                                           BalanceCase { 1.0f, 0.8f, 0, 0.0f },
                                           BalanceCase { 1.0f, 0.8f, 1, 1.0f },
                                           BalanceCase { 0.0f, 0.8f, 0, 1.0f },
                                           BalanceCase { 0.0f, 0.8f, 1, 0.0f },
                                           BalanceCase { 0.0f, 0.8f, 7, 0.0f },
                                           BalanceCase { 0.75f, 0.8f, 0, 0.5f },
                                           BalanceCase { 0.25f, 0.8f, 1, 0.5f },
                                           BalanceCase { 0.5f, 1.0f, 0, 1.25f },
                                           BalanceCase { 0.5f, 0.0f, 1, 0.0f }));

// Each voice pans by its own position: voices spread over the space fan out
// from left to right.
TEST (BalanceEffectVoices, VoicesPanByTheirPositions)
{
    nrl::test::EffectSlot<BalanceProcessor, 2> slot;
    slot.processors[1].setChannel (1);
    slot.prepare (2, 48000.0);
    slot.setVoices (16);
    slot.set ("BalancePan0_Effect", 0.5f);
    slot.set ("BalanceGain0_Effect", 0.8f);
    slot.set ("BalancePan0_Effect_VectorSpace1X", 0.5f);
    slot.parameters.calculateValues (slot.spaces);

    const std::vector<float> ones (64, 1.0f);
    // With an input of ones, each output sample is the voice's gain itself.
    VoiceBuffers left (16, ones), right (16, ones);
    slot.processors[0].process (left);
    slot.processors[1].process (right);

    for (std::size_t v = 0; v < 16; ++v)
    {
        // Base pan 0.5 plus the 0.5 amount times the voice's x, mapped to -1..1. For x = 0.5 the
        // pan is 0.75 and p is 0.5: left falls to 0.5, right stays at 1.
        const auto p = 2.0f * (0.5f + 0.5f * slot.spaces[0].transformed.getX()[v]) - 1.0f;
        EXPECT_NEAR (left[v][0], p < 0.0f ? 1.0f : 1.0f - p, 1.0e-6f) << v;
        EXPECT_NEAR (right[v][0], p > 0.0f ? 1.0f : 1.0f + p, 1.0e-6f) << v;
    }
}

} // namespace
