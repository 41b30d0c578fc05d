/*
 * Runs impulses, noise and silence through the effect chain and compares the output with values
 * worked out beforehand. A typical test picks voices and slots, sets parameters, lets the glides
 * settle on silence and then runs its signal; delay lines keep their content between runs, so the
 * order of runs matters. The delay is the main probe: time t gives 1 + 2352 t samples at 48 kHz,
 * so the place of an echo tells which slot, voice or channel produced it. The last tests cover a
 * chain that was never prepared and the parameters that constructing one defines.
 */
#include <gtest/gtest.h>

#include "ChainHarness.h"
#include "dsp/NimBrelProcessor.h"
#include "support/TestSignals.h"

namespace
{
using nrl::NimBrelProcessor;
using Type = nrl::IEffectProcessor::Type;
using Channels = std::vector<std::vector<float>>;

/** The chain harness with the delay set up by slot. */
struct Chain : nrl::test::ChainHarness
{
    using ChainHarness::ChainHarness;

    /** Delay of slot index `slot` fully wet, time and feedback as given. */
    void setDelay (int slot, float time, float feedback, float wet = 1.0f)
    {
        // Effect parameters count slots from 0, the type parameters from 1: slot 1 here sets
        // "DelayTime1_Effect" and belongs to "ProcessorType2". The values may be set whether or
        // not the slot currently holds the delay.
        const auto s = juce::String (slot);
        set ("DelayTime" + s + "_Effect", time);
        set ("DelayFeedback" + s + "_Effect", feedback);
        set ("DelayMix" + s + "_Effect", wet);
    }
};

class EffectChainPassThrough : public testing::TestWithParam<int>
{
};

// All slots empty and fully wet: the average of identical voices is the input.
TEST_P (EffectChainPassThrough, EmptySlotsGiveTheInputBack)
{
    Chain chain;
    chain.setVoices (GetParam());
    const auto input = nrl::test::noise (4000);
    const auto output = chain.run (input);

    // Summing several equal voices and dividing by their number can round, as with 3 voices, hence
    // a tolerance instead of equality.
    for (std::size_t i = 0; i < input.size(); ++i)
        ASSERT_NEAR (output[i], input[i], 1.0e-6f) << i;
}

INSTANTIATE_TEST_SUITE_P (Voices, EffectChainPassThrough, testing::Values (1, 3, 16));

// The first type is Delay in all the cases, because the test afterwards listens to the line of
// slot index 0.
struct MixZeroCase
{
    Type first, second, third;
    int voices;
};

// Indexed by the enum value without a check, so the table must keep the enum's order and cover 0
// to 6. The parameter's own choice texts would not do: they begin with a space, which GoogleTest
// does not accept in test names.
std::string typeName (Type type)
{
    static const char* const names[] = { "None", "Allpass", "Balance", "Delay", "Diffuser", "Distortion", "Filter" };
    return names[(int) type];
}

class EffectChainMixZero : public testing::TestWithParam<MixZeroCase>
{
};

// Mix 0 returns the input bit for bit, while the slots keep processing: the
// delay's line has recorded the block once the mix comes back.
TEST_P (EffectChainMixZero, GivesTheInputWhileTheSlotsAdvance)
{
    const auto [first, second, third, voices] = GetParam();
    Chain chain;
    chain.setVoices (voices);
    chain.setSlots (first, second, third);
    chain.setDelay (0, 0.1f, 0.5f);
    chain.set ("Mix", 0.0f);
    // Lets a glide of the mix end first; any wet share left over would break the exact equality
    // below.
    chain.settle();

    const auto input = nrl::test::noise (3000, 0.8f);
    EXPECT_EQ (chain.run (input), input);

    chain.set ("Mix", 1.0f);
    chain.setSlots (Type::Delay, Type::None, Type::None);
    // Runs without a settle in between: its 2048 samples of silence would take the delay of about
    // 236 samples through eight repeats at feedback 0.5 and leave almost nothing to measure.
    EXPECT_GT (nrl::test::rms (chain.run (std::vector<float> (512, 0.0f))), 0.05);
}

INSTANTIATE_TEST_SUITE_P (Slots,
                          EffectChainMixZero,
                          testing::Values (MixZeroCase { Type::Delay, Type::Distortion, Type::Filter, 4 },
                                           MixZeroCase { Type::Delay, Type::Diffuser, Type::Distortion, 16 },
                                           MixZeroCase { Type::Delay, Type::Delay, Type::Delay, 1 }),
                          [] (const auto& info)
                          {
                              const auto& c = info.param;
                              return typeName (c.first) + typeName (c.second) + typeName (c.third) + "_" + std::to_string (c.voices) + "Voices";
                          });

struct DelayCase
{
    float time;
    std::size_t delay;
    int voices;
};

class EffectChainDelay : public testing::TestWithParam<DelayCase>
{
};

TEST_P (EffectChainDelay, PutsTheImpulseTheTimesDelayLate)
{
    const auto [time, delay, voices] = GetParam();
    Chain chain;
    chain.setVoices (voices);
    chain.setSlots (Type::Delay, Type::None, Type::None);
    chain.setDelay (0, time, 0.0f);
    chain.settle();

    // With the longest delay the echo lands on 10 + 2353 = 2363, well inside the 4000 samples.
    // Sample 10 itself must be silent, so dry signal leaking through would also fail.
    const auto output = chain.run (nrl::test::impulse (4000, 10));

    for (std::size_t i = 0; i < output.size(); ++i)
        ASSERT_NEAR (output[i], i == 10 + delay ? 1.0f : 0.0f, 1.0e-6f) << i;
}

INSTANTIATE_TEST_SUITE_P (Times,
                          EffectChainDelay,
                          testing::Values (DelayCase { 0.0f, 1, 1 }, DelayCase { 1.0f, 2353, 1 }, DelayCase { 1.0f, 2353, 5 }),
                          [] (const auto& info)
                          {
                              // The voice count is part of the name because two cases share the
                              // time 1.0, and GoogleTest needs unique names: the last one becomes
                              // Time100Percent_5Voices.
                              const auto& c = info.param;
                              return "Time" + std::to_string ((int) std::lround (c.time * 100.0f)) + "Percent_" + std::to_string (c.voices) + "Voices";
                          });

class EffectChainFeedback : public testing::TestWithParam<float>
{
};

// Uses the harness's single voice, so averaging leaves the samples as they are and the comparisons
// can be exact.
TEST_P (EffectChainFeedback, EchoesDecayByTheFeedbackFactor)
{
    const auto feedback = GetParam();
    Chain chain;
    chain.setSlots (Type::None, Type::Delay, Type::None);
    chain.setDelay (1, 0.5f, feedback);
    chain.settle();

    // Time 0.5 is 1177 samples at 48 kHz.
    const auto output = chain.run (nrl::test::impulse (1177 * 6, 0));
    auto expected = 1.0f;

    // Echoes 1 to 5 fall on samples 1177 to 5885; a sixth would be at 7062, just past the end. The
    // first comes out at full height because feedback scales only what re-enters the line: 0.5
    // gives 1, 0.5, 0.25, 0.125, 0.0625.
    for (std::size_t echo = 1; echo < 6; ++echo)
    {
        EXPECT_EQ (output[1177 * echo], expected) << "echo " << echo;
        EXPECT_EQ (output[1177 * echo - 1], 0.0f);
        // Multiplied once per echo, as the signal is on each pass through the line, so the float
        // rounding matches; a power computed in one go could differ in the last bit.
        expected *= feedback;
    }
}

INSTANTIATE_TEST_SUITE_P (Factors, EffectChainFeedback, testing::Values (0.3f, 0.5f, 0.95f));

TEST (EffectChainSlots, SwitchingAwayAndBackLetsTheOldLineSoundAgain)
{
    Chain chain;
    chain.setSlots (Type::Delay, Type::None, Type::None);
    chain.setDelay (0, 1.0f, 0.0f);
    chain.settle();
    // The output is dropped: 1000 samples fall short of the 2353 of the delay, so the impulse is
    // still inside the line.
    chain.run (nrl::test::impulse (1000, 0));

    // While another type holds the slot the delay's line stands still...
    chain.setSlots (Type::Distortion, Type::None, Type::None);
    // 5000 samples are more than the whole delay, and the feedback is 0, so a line that kept
    // running would have lost the echo before the delay returns.
    const auto away = chain.run (std::vector<float> (5000, 0.0f));
    EXPECT_EQ (nrl::test::rms (away), 0.0);

    // ...and back in the slot it goes on where it stopped: the echo is
    // 2353 - 1000 samples away.
    chain.setSlots (Type::Delay, Type::None, Type::None);
    const auto back = chain.run (std::vector<float> (3000, 0.0f));

    for (std::size_t i = 0; i < back.size(); ++i)
        ASSERT_EQ (back[i], i == 1353 ? 1.0f : 0.0f) << i;
}

TEST (EffectChainSlots, EachSlotHasItsOwnInstances)
{
    // The same type in all three slots: three delays of 1 sample in a row.
    Chain chain;
    chain.setSlots (Type::Delay, Type::Delay, Type::Delay);

    for (int slot = 0; slot < 3; ++slot)
        chain.setDelay (slot, 0.0f, 0.0f);

    chain.settle();
    const auto output = chain.run (nrl::test::impulse (64, 5));
    // The impulse at 5 passes three delays of one sample, 5 + 3 = 8; a missing stage would put it
    // earlier.
    EXPECT_EQ (output[8], 1.0f);
    // A single 1 among 64 samples has an RMS of sqrt (1 / 64) = 1/8, so a second echo elsewhere
    // would raise it.
    EXPECT_EQ (nrl::test::rms (output), 1.0 / 8.0);
}

TEST (EffectChainSlots, TypeOutsideTheListLeavesTheSlotEmpty)
{
    Chain chain;
    chain.setDelay (0, 0.2f, 0.5f);
    // Calls setSlot directly, past the conversion from a parameter value, with the number just
    // after the last type and one far beyond it.
    chain.chain.setSlot ((Type) 7, 0);
    chain.chain.setSlot ((Type) 1000, 1);
    const auto input = nrl::test::noise (1000);
    EXPECT_EQ (chain.run (input), input);

    // Values round to the nearest type and a half goes up: 2.5 becomes 3, where rounding to even
    // would give 2. NaN becomes None, while -3 becomes a number above 6, which leaves a slot empty
    // like the 7 above.
    EXPECT_EQ (NimBrelProcessor::slotTypeFromValue (2.5f), Type::Delay);
    EXPECT_EQ (NimBrelProcessor::slotTypeFromValue (2.49f), Type::Balance);
    EXPECT_EQ (NimBrelProcessor::slotTypeFromValue (std::numeric_limits<float>::quiet_NaN()), Type::None);
    EXPECT_GT ((int) NimBrelProcessor::slotTypeFromValue (-3.0f), 6);
}

class EffectChainVoices : public testing::TestWithParam<std::vector<int>>
{
};

// Each voice's delay time follows its x in the first space (amount 1):
// voice v echoes after 1 + 147 v samples, and the chain averages the
// voices, so each echo is 1/N high. Changing the count between blocks
// changes which voices sound and what the average divides by.
TEST_P (EffectChainVoices, AverageTheVoicesOfTheCurrentCount)
{
    Chain chain;
    chain.setSlots (Type::Delay, Type::None, Type::None);
    chain.setDelay (0, 0.0f, 0.0f);
    chain.set ("DelayTime0_Effect_VectorSpace1X", 1.0f);
    auto x = chain.spaces[0].transformed.getX();

    // Voice 5 gets x = 5/16; added to time 0 with amount 1, that is 1 + 2352 * 5 / 16 = 736
    // samples.
    for (std::size_t v = 0; v < x.size(); ++v)
        x[v] = (float) v / 16.0f;

    for (const auto voices : GetParam())
    {
        chain.setVoices (voices);
        // Settles again after each change of count. The previous run leaves no echo behind: its
        // 2600 samples outlast the longest delay, 2206 for voice 15, and the feedback is 0.
        chain.settle();
        const auto output = chain.run (nrl::test::impulse (2600, 0));

        for (std::size_t i = 0; i < output.size(); ++i)
        {
            // Inverts 1 + 147 v: sample 736 leaves remainder 1 and quotient 5, so it is an echo of
            // voice 5 and expected from six voices upwards.
            const auto isEcho = i % 147 == 1 && (int) (i / 147) < voices;
            ASSERT_NEAR (output[i], isEcho ? 1.0f / (float) voices : 0.0f, 1.0e-6f) << voices << " voices, sample " << i;
        }
    }
}

// The last list takes voices away and brings them back, so a returning voice must sound with its
// own delay time again.
INSTANTIATE_TEST_SUITE_P (Counts,
                          EffectChainVoices,
                          testing::Values (std::vector { 1 }, std::vector { 3 }, std::vector { 16 }, std::vector { 16, 3, 8, 1, 16 }));

TEST (EffectChainChannels, ChannelsHaveTheirOwnInstances)
{
    Chain chain (4);
    chain.setSlots (Type::Delay, Type::None, Type::None);
    chain.setDelay (0, 1.0f, 0.0f);
    // The count is given because settle feeds a single channel by default, which would leave the
    // others without their run of silence.
    chain.settle (4);

    // Two channels of a four-channel layout: the others' lines stay empty.
    chain.run (Channels (2, nrl::test::impulse (1000, 0)));
    // Channels 0 and 1 hold an impulse that is already 1000 samples old, so it sounds 1353 samples
    // into this block.
    const auto output = chain.run (Channels (4, std::vector<float> (2000, 0.0f)));

    for (std::size_t c = 0; c < 4; ++c)
        EXPECT_EQ (output[c][1353], c < 2 ? 1.0f : 0.0f) << "channel " << c;
}

TEST (EffectChainChannels, ProcessesAtMostElevenChannels)
{
    // Prepared for 16 channels but fed 11. The harness keeps its spans in an array of MaxChannels,
    // so run must not be given more channels than that.
    Chain chain (16);
    chain.setSlots (Type::Distortion, Type::None, Type::None);
    chain.set ("DistortionType0_Effect", (float) nrl::DistortionType::HardClip);
    // Fully wet, so the bound checked below applies to the clipped signal alone, without a dry
    // share on top.
    chain.set ("DistortionMix0_Effect", 1.0f);
    chain.set ("DistortionAmount0_Effect", 1.0f);
    chain.settle (11);

    Channels channels (11, nrl::test::noise (600));
    const auto output = chain.run (channels);

    // Every channel of the view has its kernel type, and all were processed.
    for (const auto& channel : output)
        for (const auto sample : channel)
            ASSERT_LE (std::abs (sample), 0.5f);
}

// A block longer than prepare announced is processed in pieces of the
// announced length, with the same result.
TEST (EffectChainBlocks, LongerBlockThanAnnouncedMatchesAnnouncedPieces)
{
    // These effects carry state from one sample to the next, so a piece border that lost or
    // restarted it would show. Sample and hold is chosen for the distortion for that reason: it
    // keeps a value across samples.
    for (const auto type : { Type::Delay, Type::Diffuser, Type::Distortion })
    {
        Chain whole (1, 48000.0, 700);
        Chain pieces (1, 48000.0, 700);

        // Both chains get the same setup and the same settling silence, so they enter the
        // comparison in the same state.
        for (auto* chain : { &whole, &pieces })
        {
            chain->setVoices (4);
            chain->setSlots (type, Type::None, Type::None);
            chain->set ("DistortionType0_Effect", (float) nrl::DistortionType::SampleAndHold);
            chain->settle();
        }

        const auto input = nrl::test::noise (5000);
        const auto output = whole.run (input);

        // 5000 samples make seven pieces of 700 and a last one of 100, so a short final piece is
        // covered too.
        for (std::size_t start = 0; start < input.size(); start += 700)
        {
            const auto end = std::min (input.size(), start + 700);
            const auto piece = pieces.run (std::vector<float> (input.begin() + (long) start, input.begin() + (long) end));

            for (auto i = start; i < end; ++i)
                ASSERT_EQ (output[i], piece[i - start]) << "type " << (int) type << ", sample " << i;
        }
    }
}

TEST (EffectChainBlocks, NothingHappensBeforePrepare)
{
    // Built without the harness, whose constructor already calls prepare.
    nrl::ParameterDirector director;
    NimBrelProcessor chain (director);
    chain.setVoiceCount (4);
    chain.setSlot (Type::Delay, 0);
    auto input = nrl::test::noise (256);
    auto samples = input;
    std::array<std::span<float>, 1> spans { samples };
    nrl::VectorSpaceProcessors spaces {};
    // The chain works in place on the spans, so unchanged samples show that it returned without
    // touching them.
    chain.process (spaces, spans);
    EXPECT_EQ (samples, input);
}

TEST (EffectChainParameters, DefinesTheStateKeysInOrder)
{
    // Constructing the chain is enough to fill the director; no prepare is needed. The director is
    // declared first and therefore outlives the chain.
    nrl::ParameterDirector director;
    NimBrelProcessor chain (director);

    juce::StringArray floats;

    for (const auto& options : director.publicDirector.floatParameters)
        floats.add (options.identifier.toString());

    // The order goes by effect type, then slot index, with a slot's parameters side by side and
    // the global mix last. StringArray equality covers the order as well, so moving a definition
    // fails here, not just renaming one.
    const juce::StringArray expectedFloats {
        "AllpassCutoff0_Effect", "AllpassCutoff1_Effect", "AllpassCutoff2_Effect",
        "BalancePan0_Effect", "BalanceGain0_Effect",
        "BalancePan1_Effect", "BalanceGain1_Effect",
        "BalancePan2_Effect", "BalanceGain2_Effect",
        "DelayTime0_Effect", "DelayFeedback0_Effect", "DelayMix0_Effect",
        "DelayTime1_Effect", "DelayFeedback1_Effect", "DelayMix1_Effect",
        "DelayTime2_Effect", "DelayFeedback2_Effect", "DelayMix2_Effect",
        "DiffuserDelayTime0_Effect", "DiffuserFeedback0_Effect", "DiffuserMix0_Effect",
        "DiffuserDelayTime1_Effect", "DiffuserFeedback1_Effect", "DiffuserMix1_Effect",
        "DiffuserDelayTime2_Effect", "DiffuserFeedback2_Effect", "DiffuserMix2_Effect",
        "DistortionAmount0_Effect", "DistortionMix0_Effect",
        "DistortionAmount1_Effect", "DistortionMix1_Effect",
        "DistortionAmount2_Effect", "DistortionMix2_Effect",
        "FilterCutoff0_Effect", "FilterCutoff1_Effect", "FilterCutoff2_Effect",
        "Mix"
    };
    EXPECT_EQ (floats, expectedFloats);

    // Six hidden amounts per continuous effect parameter.
    EXPECT_EQ (director.internalDirector.floatParameters.size(), 36u * 6u);
    // Parameter n starts at index n * 6, with X and Y for each of three spaces. Index 9 is
    // DelayTime0, after 3 allpass and 6 balance parameters; an offset of 5 is the last amount, the
    // Y of space 3. The total of 36 leaves out Mix, which has no such amounts.
    EXPECT_EQ (director.internalDirector.floatParameters[0].identifier.toString(), "AllpassCutoff0_Effect_VectorSpace1X");
    EXPECT_EQ (director.internalDirector.floatParameters[9 * 6].identifier.toString(), "DelayTime0_Effect_VectorSpace1X");
    EXPECT_EQ (director.internalDirector.floatParameters[32 * 6 + 5].identifier.toString(), "DistortionMix2_Effect_VectorSpace3Y");
    EXPECT_EQ (director.internalDirector.floatParameters[35 * 6 + 5].identifier.toString(), "FilterCutoff2_Effect_VectorSpace3Y");

    const auto& choices = director.publicDirector.choiceParameters;
    // Made up of 3 allpass orders, 3 distortion types, 6 filter choices and 3 slot types. It must
    // stop the test on a mismatch, since the loop below uses this size to index expectedChoices.
    ASSERT_EQ (choices.size(), 15u);

    const juce::StringArray kernels { " Bitcrush", " Sample And Hold", " Soft Clip", " Hard Clip", " Sine", " Rectify" };
    const juce::StringArray types { " None", " Allpass", " Balance", " Delay", " Diffuser", " Distortion", " Filter" };
    const juce::StringArray allpassOrders { "1 Stage", "2 Stage", "3 Stage", "4 Stage" };
    const juce::StringArray filterTypes { " Low Pass", " High Pass", " Band Pass", " Band Stop" };
    const juce::StringArray filterOrders { "12 dB/octave", "24 dB/octave" };
    // The slot defaults 3, 5 and 6 index the types list, so a new chain's parameters start as
    // Delay, Distortion and Filter. That list must keep the order of the Type enum, and the
    // leading spaces in the texts are part of the comparison.
    const std::tuple<const char*, int, juce::StringArray> expectedChoices[] = {
        { "AllpassOrder0_Effect", 0, allpassOrders },
        { "AllpassOrder1_Effect", 0, allpassOrders },
        { "AllpassOrder2_Effect", 0, allpassOrders },
        { "DistortionType0_Effect", 0, kernels },
        { "DistortionType1_Effect", 0, kernels },
        { "DistortionType2_Effect", 0, kernels },
        { "FilterType0_Effect", 0, filterTypes },
        { "FilterOrder0_Effect", 0, filterOrders },
        { "FilterType1_Effect", 0, filterTypes },
        { "FilterOrder1_Effect", 0, filterOrders },
        { "FilterType2_Effect", 0, filterTypes },
        { "FilterOrder2_Effect", 0, filterOrders },
        { "ProcessorType1", 3, types },
        { "ProcessorType2", 5, types },
        { "ProcessorType3", 6, types },
    };

    for (std::size_t i = 0; i < choices.size(); ++i)
    {
        const auto& [identifier, defaultIndex, texts] = expectedChoices[i];
        EXPECT_EQ (choices[i].identifier.toString(), identifier);
        EXPECT_EQ (choices[i].defaultIndex, defaultIndex);

        EXPECT_EQ (choices[i].choices, texts) << identifier;
    }

    // Display names drop the "_Effect" suffix that the identifiers carry.
    EXPECT_EQ (choices[3].name, "DistortionType0");
    EXPECT_EQ (choices[0].name, "AllpassOrder0");
    EXPECT_EQ (choices[9].name, "FilterOrder1");
}

} // namespace
