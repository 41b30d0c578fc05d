/*
 * Drives the whole plugin processor: parameters are set by identifier, blocks run through
 * processBlock under a fake play head, and the published mono modulation table is compared with
 * values worked out from the position. An LFO entry shows the phase from before the block advanced
 * it, so the tests compare with the previous block or run an extra one first. The editor counter
 * has to be above zero for blocks to publish, which the fixture sees to. The last test checks what
 * a host sees: parameter order, names and texts.
 */
#include <gtest/gtest.h>

#include "plugin/PluginProcessor.h"
#include "support/FakePlayHead.h"

namespace
{
// n counts from 1; entries 0 to 3 hold the macros.
constexpr int lfoEntry (int n)
{
    return 3 + n; // Lfo1 is entry 4 of the mono table
}

float sawAt (double ppq, double lengthPpq)
{
    // fmod keeps the sign of ppq: -0.5 in a length of 2 gives -0.25, which is raised to 0.75, so
    // the saw is 0.5.
    auto phase = std::fmod (ppq, lengthPpq) / lengthPpq;
    if (phase < 0.0)
        phase += 1.0;
    return (float) (2.0 * phase - 1.0);
}

/** A prepared processor with an editor counted in, so every block publishes. */
class LfoProcessor : public testing::Test
{
protected:
    static constexpr double sampleRate = 48000.0;
    static constexpr int blockSize = 4800; // 0.2 quarter notes at 120 bpm

    LfoProcessor()
    {
        processor.prepareToPlay (sampleRate, blockSize);
        processor.setPlayHead (&playHead);
        processor.getEditorCounter() += 1;
    }

    // Undoes the count of the constructor while the processor member still exists.
    ~LfoProcessor() override { processor.getEditorCounter() -= 1; }

    // A failed assertion leaves only this helper, so the test goes on with the parameter unset.
    void set (const juce::String& id, float normalised)
    {
        auto* parameter = processor.findParameter (id);
        ASSERT_NE (parameter, nullptr) << id;
        parameter->setValue (normalised);
    }

    /** LFO n as a saw on a synced note length (Frequency real value f). */
    void makeSyncedSaw (int n, float syncTypeNormalised, float frequencyReal)
    {
        const auto cls = "_Lfo" + juce::String (n);
        set ("Shape" + cls, 0.8f);
        set ("SyncType" + cls, syncTypeNormalised);
        // Real values run from -1 to 1, so 0 becomes 0.5 and -1 becomes 0.
        set ("Frequency" + cls, (frequencyReal + 1.0f) / 2.0f);
        set ("Scale" + cls, 1.0f);
        set ("Enable" + cls, 1.0f);
    }

    nrl::MonoModulators::ValueTable processBlock (int numSamples = blockSize)
    {
        juce::AudioBuffer<float> buffer (2, numSamples);
        buffer.clear();
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);

        nrl::MonoModulators::ValueTable published {};
        processor.fillMonoModulationValueTable (published);
        return published;
    }

    NimbrelAudioProcessor processor;
    FakePlayHead playHead;
};

struct PlayHeadScript
{
    const char* name;
    std::vector<double> ppqPerBlock;
};

void PrintTo (const PlayHeadScript& s, std::ostream* os)
{
    *os << s.name;
}

std::vector<double> ramp (double start, double step, int count)
{
    std::vector<double> positions;
    // Multiplying instead of adding up steps keeps rounding errors from building up along the
    // ramp.
    for (int i = 0; i < count; ++i)
        positions.push_back (start + step * i);
    return positions;
}

class LfoProcessorFollowsPlayHead : public LfoProcessor, public testing::WithParamInterface<PlayHeadScript>
{
};

// Each block publishes the LFO value taken before its phase advanced, so the
// value after block k shows the position the host reported for block k - 1.
TEST_P (LfoProcessorFollowsPlayHead, SyncedSawTracksTheReportedPosition)
{
    const auto& positions = GetParam().ppqPerBlock;

    makeSyncedSaw (1, 0.5f, 0.0f);  // Standard, half note (2 quarter notes)
    makeSyncedSaw (2, 1.0f, 0.0f);  // Triplet, half-note triplet (4/3)
    makeSyncedSaw (3, 0.5f, -1.0f); // Standard, double whole (8)

    for (std::size_t k = 0; k < positions.size(); ++k)
    {
        playHead.position = FakePlayHead::at (120.0, positions[k]);
        const auto published = processBlock();

        // The free-running LFOs start from a random phase, and the rational
        // sine and cosine approximations overshoot 1 by up to 7.4e-5.
        for (int n = 1; n <= 6; ++n)
            ASSERT_LE (std::abs (published[(std::size_t) lfoEntry (n)]), 1.0f + 1.0e-4f) << "LFO " << n << " block " << k;

        if (k == 0)
            continue; // the first block shows the random phase of the sync-type change

        // In the fourth block of the ramp from 0 the previous position is 0.4: phase 0.2 of length
        // 2 gives -0.6, phase 0.3 of 4/3 gives -0.4, and phase 0.05 of 8 gives -0.9.
        const auto previous = positions[k - 1];
        EXPECT_NEAR (published[(std::size_t) lfoEntry (1)], sawAt (previous, 2.0), 1e-5f) << "block " << k;
        EXPECT_NEAR (published[(std::size_t) lfoEntry (2)], sawAt (previous, 4.0 / 3.0), 1e-5f) << "block " << k;
        EXPECT_NEAR (published[(std::size_t) lfoEntry (3)], sawAt (previous, 8.0), 1e-5f) << "block " << k;
    }
}

// The ramp from -3 reaches 0 halfway through its blocks, the loop goes back from 1.2 to 0.2 twice,
// and the stopped position 5.5 must hold the half-note saw at 0.5.
INSTANTIATE_TEST_SUITE_P (
    Lfo,
    LfoProcessorFollowsPlayHead,
    testing::Values (PlayHeadScript { "PlayingFromZero", ramp (0.0, 0.2, 30) },
                     PlayHeadScript { "PreRollIntoPlay", ramp (-3.0, 0.2, 30) },
                     PlayHeadScript { "LoopJumpsBack", { 0.0, 0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 0.2, 0.4, 0.6, 1.2, 0.2, 0.4 } },
                     PlayHeadScript { "Stopped", std::vector<double> (8, 5.5) }),
    [] (const auto& info) { return info.param.name; });

TEST_F (LfoProcessor, HostWithoutPpqFollowsTheRunningPositionOfProcessedBlocksOnly)
{
    makeSyncedSaw (1, 0.5f, -1.0f); // Standard, 8 quarter notes
    playHead.position = FakePlayHead::at (120.0, {});

    // The running position counts every processed block, the current one
    // included; bypassed blocks leave it and the phases alone.
    const bool bypassedBlocks[] = { false, false, true, true, false, false, true, false, false };
    auto running = 0.0;
    auto positionBeforeThisBlock = 0.0;
    auto lastPublished = 0.0f;

    for (const auto bypass : bypassedBlocks)
    {
        set ("Bypass", bypass ? 1.0f : 0.0f);
        const auto published = processBlock();

        if (bypass)
        {
            // The table must keep the very value of the last processed block, hence the exact
            // comparison.
            EXPECT_EQ (published[(std::size_t) lfoEntry (1)], lastPublished);
            continue;
        }

        // The second block publishes position 0.2, which is 2 * 0.025 - 1 = -0.95. The two
        // bypassed blocks repeat -0.95, and the fifth block shows position 0.4, so -0.9.
        running += 0.2;

        // Skips the first block, which shows the random starting phase.
        if (positionBeforeThisBlock > 0.0)
        {
            EXPECT_NEAR (published[(std::size_t) lfoEntry (1)], sawAt (positionBeforeThisBlock, 8.0), 1e-5f);
        }

        positionBeforeThisBlock = running;
        lastPublished = published[(std::size_t) lfoEntry (1)];
    }
}

TEST_F (LfoProcessor, WithoutPlayHeadSyncedLfosStandAtTheStartOfTheirNote)
{
    processor.setPlayHead (nullptr);
    makeSyncedSaw (4, 0.5f, 0.0f);

    for (int block = 0; block < 5; ++block)
    {
        const auto published = processBlock();

        // The position never moves, so from the second block on phase 0 is published, the low end
        // of the saw.
        if (block > 0)
        {
            EXPECT_FLOAT_EQ (published[(std::size_t) lfoEntry (4)], -1.0f);
        }
    }
}

TEST_F (LfoProcessor, DisabledLfoOutputsZeroInTheMonoTable)
{
    playHead.position = FakePlayHead::at (120.0, 0.0);

    for (int disabled = 1; disabled <= 6; ++disabled)
    {
        for (int n = 1; n <= 6; ++n)
        {
            set ("Shape_Lfo" + juce::String (n), 0.8f);
            // Free running, so the values move even though the host position stays at 0.
            set ("SyncType_Lfo" + juce::String (n), 0.0f);
            set ("Frequency_Lfo" + juce::String (n), 0.9f);
            set ("Enable_Lfo" + juce::String (n), n == disabled ? 0.0f : 1.0f);
        }

        auto othersMoved = false;
        // This block only supplies starting values; the zero is checked from the next block on.
        auto previous = processBlock();

        for (int block = 0; block < 20; ++block)
        {
            const auto published = processBlock();
            EXPECT_EQ (published[(std::size_t) lfoEntry (disabled)], 0.0f) << "LFO " << disabled;
            // disabled % 6 + 1 picks the next LFO, with 6 going back to 1. Without a moving
            // neighbour a table full of zeros would pass the check above.
            othersMoved |= published[(std::size_t) lfoEntry (disabled % 6 + 1)] != previous[(std::size_t) lfoEntry (disabled % 6 + 1)];
            previous = published;
        }

        EXPECT_TRUE (othersMoved);
    }
}

TEST_F (LfoProcessor, LongBlockPublishesTheValuesOfItsLastSection)
{
    // At 8 kHz a 10-second section is 80,000 samples; 120 bpm gives 20 quarter
    // notes per section, so sections start at 0.25, 20.25 and 40.25.
    processor.prepareToPlay (8000.0, 200000);
    makeSyncedSaw (1, 0.5f, -1.0f); // 8 quarter notes
    playHead.position = FakePlayHead::at (120.0, 0.25);

    const auto published = processBlock (200000);

    // The last section publishes the value from before its own advance, so that of the second
    // section's position: 20.25 is 4.25 into 8, phase 0.53125, which gives 0.0625.
    EXPECT_NEAR (published[(std::size_t) lfoEntry (1)], sawAt (20.25, 8.0), 1e-5f);
}

TEST_F (LfoProcessor, MacrosReachTheMonoTableAndAnEmptyBlockPublishesZeros)
{
    playHead.position = FakePlayHead::at (120.0, 1.0);
    const float macroNormalised[] = { 0.0f, 0.25f, 0.75f, 1.0f };

    for (int n = 1; n <= 4; ++n)
        set ("Macro_" + juce::String (n), macroNormalised[n - 1]);

    auto published = processBlock();

    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ (published[i], macroNormalised[i] * 2.0f - 1.0f);

    // A block without samples zeroes the whole table, the macros included, although their
    // parameters still hold the values set above.
    published = processBlock (0);

    for (auto value : published)
        EXPECT_EQ (value, 0.0f);
}

TEST_F (LfoProcessor, FreeLfoRateFollowsItsFrequencyModulatedByAMacro)
{
    playHead.position = FakePlayHead::at (120.0, 0.0);
    set ("Shape_Lfo5", 0.8f);
    set ("SyncType_Lfo5", 0.0f);
    set ("Frequency_Lfo5", 0.5f);                  // base 0: 0.5 Hz
    set ("Frequency_Lfo5_Macro2", 1.0f);           // amount 1
    set ("Macro_2", 0.75f);                        // 0.5: p = 0.75

    // Base 0 plus amount 1 times macro 0.5 is 0.5, and (0.5 + 1) / 2 = 0.75 is the point on the
    // hertz range.
    const auto hz = (double) TempoSyncUtility::HzRange.convertFrom0to1 (0.75f);
    const auto first = processBlock();
    juce::ignoreUnused (first);

    auto previous = processBlock();

    for (int block = 0; block < 10; ++block)
    {
        const auto published = processBlock();
        // The saw covers 2 per cycle, so half the difference is the phase step. A fall from 0.9 to
        // -0.9 gives -0.9, and adding 1 makes it 0.1; this works only while a block is shorter
        // than one cycle.
        auto step = (published[(std::size_t) lfoEntry (5)] - previous[(std::size_t) lfoEntry (5)]) / 2.0;
        if (step < 0.0)
            step += 1.0; // wrapped

        EXPECT_NEAR (step, hz * blockSize / sampleRate, 1e-5);
        previous = published;
    }
}

} // namespace

namespace
{
TEST_F (LfoProcessor, ScaleSetsTheDepthFromItsModulatedValue)
{
    struct Case
    {
        float scaleNormalised;
        float macroAmountNormalised;
        float macroNormalised;
        // This is (real + 1) / 2 after the modulated real value is limited to -1 .. 1; in the
        // fourth row 0 + 1 * 0.5 = 0.5 gives 0.75.
        float expectedDepth;
    };

    const Case cases[] = {
        { 1.0f, 0.5f, 0.5f, 1.0f },   // real 1: full depth
        { 0.5f, 0.5f, 0.5f, 0.5f },   // real 0
        { 0.0f, 0.5f, 0.5f, 0.0f },   // real -1
        { 0.5f, 1.0f, 0.75f, 0.75f }, // 0 + 1 * 0.5
        { 0.5f, 0.0f, 1.0f, 0.0f },   // 0 - 1 * 1
        { 1.0f, 1.0f, 1.0f, 1.0f },   // 2, limited to 1
    };

    processor.setPlayHead (nullptr); // synced LFOs stand at phase 0
    set ("Shape_Lfo6", 0.6f);        // Square: -depth at phase 0
    set ("SyncType_Lfo6", 0.5f);

    for (const auto& c : cases)
    {
        set ("Scale_Lfo6", c.scaleNormalised);
        set ("Scale_Lfo6_Macro3", c.macroAmountNormalised);
        set ("Macro_3", c.macroNormalised);

        // The first block still publishes the value from before the new scale; the second one
        // shows it.
        processBlock();
        const auto published = processBlock();

        EXPECT_NEAR (published[(std::size_t) lfoEntry (6)], -c.expectedDepth, 1e-6f) << c.scaleNormalised;
    }
}

TEST (LfoParameters, HostSeesMacrosAndLfosInDefinitionOrderWithTheirTexts)
{
    NimbrelAudioProcessor processor;

    juce::StringArray ours;
    for (auto* parameter : processor.getParameters())
    {
        const auto id = dynamic_cast<kra::Parameter*> (parameter)->getIdentifier().toString();
        // Matches modulation amounts such as Frequency_Lfo1_Lfo1 as well, so one that became
        // visible to the host would break the comparison below.
        if (id.startsWith ("Macro_") || id.contains ("_Lfo"))
            ours.add (id);
    }

    // Hosts can address parameters by index, so the order matters as much as the set: 4 macros, 12
    // frequencies and scales, 6 enables, then 12 shapes and sync types, 34 in all.
    juce::StringArray expected { "Macro_1", "Macro_2", "Macro_3", "Macro_4" };
    for (int n = 1; n <= 6; ++n)
        expected.addArray ({ "Frequency_Lfo" + juce::String (n), "Scale_Lfo" + juce::String (n) });
    for (int n = 1; n <= 6; ++n)
        expected.add ("Enable_Lfo" + juce::String (n));
    for (int n = 1; n <= 6; ++n)
        expected.addArray ({ "Shape_Lfo" + juce::String (n), "SyncType_Lfo" + juce::String (n) });

    EXPECT_EQ (ours, expected);

    // The amounts exist but stay hidden from the host.
    for (const auto* id : { "Frequency_Lfo1_Lfo1", "Scale_Lfo2_Macro4", "Frequency_Lfo6_Lfo6" })
        EXPECT_NE (processor.findParameter (id), nullptr) << id;

    auto* macro = processor.findParameter ("Macro_3");
    ASSERT_NE (macro, nullptr);
    EXPECT_EQ (macro->getName (100), "Macro 3");
    EXPECT_EQ (macro->getShortName(), "M3");
    EXPECT_EQ (macro->getText (0.5f, 100), "050%");
    EXPECT_EQ (macro->getDefaultValue(), 0.5f);

    struct TextCase
    {
        const char* id;
        float normalised;
        const char* text;
    };

    // The normalised values follow from the number of choices: six shapes lie 0.2 apart, three
    // sync types 0.5. The frequency reads as a percentage, not in hertz.
    const TextCase texts[] = {
        { "Shape_Lfo1", 0.0f, " Sine" },       { "Shape_Lfo1", 0.2f, " Cosine" },
        { "Shape_Lfo1", 0.4f, " Bounce" },     { "Shape_Lfo1", 0.6f, " Square" },
        { "Shape_Lfo1", 0.8f, " Saw" },        { "Shape_Lfo1", 1.0f, " Triangle" },
        { "SyncType_Lfo4", 0.0f, " Free" },    { "SyncType_Lfo4", 0.5f, " Standard" },
        { "SyncType_Lfo4", 1.0f, " Triplet" }, { "Frequency_Lfo2", 0.5f, "050%" },
        { "Scale_Lfo5", 1.0f, "100%" },
    };

    for (const auto& t : texts)
    {
        auto* parameter = processor.findParameter (t.id);
        ASSERT_NE (parameter, nullptr) << t.id;
        EXPECT_EQ (parameter->getText (t.normalised, 100), t.text) << t.id;
    }
}
} // namespace
