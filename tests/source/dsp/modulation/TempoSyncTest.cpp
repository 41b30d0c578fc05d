/*
 * Checks the phase that TempoSync produces in its two ways of running, and the TempoSyncUtility
 * conversions beneath them. Running free, the phase adds up rate times block duration and wraps at
 * 1; synced to a note length, it is worked out afresh from the ppq position. One normalised
 * parameter feeds both: setFrequency takes it, and the type decides whether it is read as a rate
 * in Hz or as a note length index. Tables supply the cases for the larger suites, while single
 * tests cover the wrap, a zero rate and an unset sample rate.
 */
#include <gtest/gtest.h>

#include "dsp/modulation/TempoSync.h"

namespace
{
// ParameterToSyncLength cuts 0 to 1 into nine slices for the indices 0 to 8 and reaches 9 only at
// the very top. Index 4 gives 4.5 / 9 = 0.5; index 9 gives about 1.056, which lies past the range
// and still selects 9 because the end holds.
float parameterForLength (TempoSyncUtility::Length index)
{
    // The middle of the index's slice of the parameter range.
    return ((float) index + 0.5f) / 9.0f;
}

struct FreeCase
{
    // Becomes the suffix of the test's name, so it must be unique within the suite and free of
    // spaces and punctuation.
    const char* name;
    float hz;
    double sampleRate;
    int blockSize;
    int numBlocks;
};

// GoogleTest finds this by argument-dependent lookup, so it has to sit in the same namespace as
// FreeCase. Without it a failing case would be printed as raw bytes.
void PrintTo (const FreeCase& c, std::ostream* os)
{
    *os << c.name;
}

class TempoSyncFree : public testing::TestWithParam<FreeCase>
{
};

TEST_P (TempoSyncFree, PhaseAdvancesByRateTimesBlockDurationAndWraps)
{
    const auto& c = GetParam();
    // The rate is read back through the parameter so that the expected phase carries the same
    // float rounding as the object under test. With c.hz itself, a relative error near 1e-7 could
    // outgrow the 1e-9 tolerance within a few cycles.
    const auto p = TempoSyncUtility::HzRange.convertTo0to1 (c.hz);
    const auto rate = (double) TempoSyncUtility::ParameterToHz (p);

    // The type stays at its default, which runs free from phase 0, just as the expected value
    // does.
    TempoSync sync;
    sync.setSampleRate (c.sampleRate);
    sync.setFrequency (p);

    auto expected = 0.0;

    for (int block = 0; block < c.numBlocks; ++block)
    {
        sync.processNextPhase (0.0, c.blockSize);
        expected = std::fmod (expected + rate * c.blockSize / c.sampleRate, 1.0);

        // ASSERT stops at the first wrong block, since later phases build on it. The difference is
        // not circular, so both sides must wrap in the same block.
        ASSERT_NEAR (sync.getPhase(), expected, 1e-9) << "block " << block;
        ASSERT_GE (sync.getPhase(), 0.0);
        ASSERT_LT (sync.getPhase(), 1.0);
    }
}

// The first case advances 480 / 48000 = 0.01 per block, 2.5 cycles in all; the next two cover
// about 1.16 and 3.33 cycles. The slow case ends near 0.43 and does not wrap.
INSTANTIATE_TEST_SUITE_P (TempoSync,
                          TempoSyncFree,
                          testing::Values (FreeCase { "OneHzAt48k", 1.0f, 48000.0, 480, 250 },
                                           FreeCase { "QuarterHzAt44k", 0.25f, 44100.0, 512, 400 },
                                           FreeCase { "TopRateAt96k", 5.0f, 96000.0, 64, 1000 },
                                           FreeCase { "SlowAt48k", 0.05f, 48000.0, 4096, 100 }),
                          [] (const auto& info) { return info.param.name; });

// The half block at the start keeps the phase 0.005 away from the wrap point, where rounding alone
// could decide between 0 and just under 1.
TEST (TempoSyncFreeWrap, OneHzIn480SampleBlocksWrapsFrom0995To0005)
{
    TempoSync sync;
    sync.setSampleRate (48000.0);
    sync.setFrequency (TempoSyncUtility::HzRange.convertTo0to1 (1.0f));

    sync.processNextPhase (0.0, 240); // half a block: 0.005

    for (int block = 0; block < 99; ++block)
        sync.processNextPhase (0.0, 480);

    EXPECT_NEAR (sync.getPhase(), 0.995, 1e-6);
    sync.processNextPhase (0.0, 480);
    EXPECT_NEAR (sync.getPhase(), 0.005, 1e-6);
}

// A rate of zero does not freeze the phase where it started but puts it at exactly 0. The position
// 3.7 must not show up either, since the type is Free.
TEST (TempoSyncFreeWrap, ZeroRateHoldsPhaseZero)
{
    TempoSync sync;
    sync.setSampleRate (48000.0);
    sync.setType (TempoSyncUtility::Type::Free); // random start
    sync.setFrequency (0.0f);

    sync.processNextPhase (3.7, 480);
    EXPECT_EQ (sync.getPhase(), 0.0);
}

// Without a sample rate, 480 samples have no known duration. The exact comparison with 0 also
// fails on NaN, which a division by an unset rate could produce.
TEST (TempoSyncFreeWrap, NoTimePassesBeforeTheSampleRateIsKnown)
{
    TempoSync sync;
    sync.setFrequency (0.5f);

    sync.processNextPhase (0.0, 480);
    EXPECT_EQ (sync.getPhase(), 0.0);
}

struct SyncedCase
{
    const char* name;
    TempoSyncUtility::Type type;
    TempoSyncUtility::Length index;
    double ppq;
    double expectedPhase;
};

void PrintTo (const SyncedCase& c, std::ostream* os)
{
    *os << c.name;
}

class TempoSyncSynced : public testing::TestWithParam<SyncedCase>
{
};

TEST_P (TempoSyncSynced, PhaseFollowsThePositionOnTheAdjustedLength)
{
    const auto& c = GetParam();

    TempoSync sync;
    sync.setSampleRate (48000.0);
    // The parameter is set while the object still runs free, so setType has to take up the stored
    // value as a note length.
    sync.setFrequency (parameterForLength (c.index));
    sync.setType (c.type);

    // Twice: the phase is recomputed from the position, not accumulated.
    for (int i = 0; i < 2; ++i)
    {
        sync.processNextPhase (c.ppq, 480);
        EXPECT_NEAR (sync.getPhase(), c.expectedPhase, 1e-12);
        EXPECT_GE (sync.getPhase(), 0.0);
        EXPECT_LT (sync.getPhase(), 1.0);
    }
}

using Type = TempoSyncUtility::Type;

// The expected phase is the fractional part of ppq divided by the adjusted length. Triplet on
// index 4 moves to index 5 with 4/3 ppq, so 1.0 gives 0.75. Before zero the fraction is lifted by
// one: -0.5 / 2 = -0.25 becomes 0.75. In the last case -1e-18 / 4 + 1 rounds to exactly 1.0 in
// double precision, so it must end at 0 to stay below 1.
INSTANTIATE_TEST_SUITE_P (
    TempoSync,
    TempoSyncSynced,
    testing::Values (
        // Standard on a triplet index uses the straight note before it.
        SyncedCase { "StandardOnTripletIndexUsesHalfNote", Type::Standard, 5, 3.0, 0.5 },
        SyncedCase { "StandardHalfNote", Type::Standard, 4, 3.0, 0.5 },
        SyncedCase { "StandardDoubleWhole", Type::Standard, 0, 9.0, 0.125 },
        SyncedCase { "StandardEighth", Type::Standard, 8, 2.25, 0.5 },
        // Triplet on a straight index uses the triplet value of that note.
        SyncedCase { "TripletOnStraightIndexUsesHalfTriplet", Type::Triplet, 4, 1.0, 0.75 },
        SyncedCase { "TripletQuarter", Type::Triplet, 7, 1.0, 0.5 },
        SyncedCase { "TripletTwelfth", Type::Triplet, 9, 0.5, 0.5 },
        SyncedCase { "StartOfNote", Type::Standard, 6, 12.0, 0.0 },
        // Pre-roll: negative positions land one cycle later.
        SyncedCase { "PreRollHalfNote", Type::Standard, 4, -0.5, 0.75 },
        SyncedCase { "PreRollTriplet", Type::Triplet, 5, -1.0, 0.25 },
        SyncedCase { "PreRollWholeCycles", Type::Standard, 6, -3.0, 0.0 },
        SyncedCase { "PreRollJustBeforeZero", Type::Standard, 2, -1e-18, 0.0 }),
    [] (const auto& info) { return info.param.name; });

// Indices come in pairs, the even one straight and the odd one its triplet; Standard picks the
// even member and Triplet the odd one, whichever was given. Lengths count quarter notes. The text
// belongs to the given index, not the adjusted one: index 1 is 4/3 of a whole note, or 16/3
// quarters.
struct LengthCase
{
    TempoSyncUtility::Length index;
    TempoSyncUtility::Length standard;
    TempoSyncUtility::Length triplet;
    double standardPpq;
    double tripletPpq;
    const char* text;
};

TEST (TempoSyncUtility, NoteLengthsAdjustToStraightAndTripletValues)
{
    const LengthCase cases[] = {
        { 0, 0, 1, 8.0, 16.0 / 3.0, "2/1" },  { 1, 0, 1, 8.0, 16.0 / 3.0, "4/3" },
        { 2, 2, 3, 4.0, 8.0 / 3.0, "1/1" },   { 3, 2, 3, 4.0, 8.0 / 3.0, "2/3" },
        { 4, 4, 5, 2.0, 4.0 / 3.0, "1/2" },   { 5, 4, 5, 2.0, 4.0 / 3.0, "1/3" },
        { 6, 6, 7, 1.0, 2.0 / 3.0, "1/4" },   { 7, 6, 7, 1.0, 2.0 / 3.0, "1/6" },
        { 8, 8, 9, 0.5, 1.0 / 3.0, "1/8" },   { 9, 8, 9, 0.5, 1.0 / 3.0, "1/12" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.text);
        const auto standard = TempoSyncUtility::AdjustLength (c.index, Type::Standard);
        const auto triplet = TempoSyncUtility::AdjustLength (c.index, Type::Triplet);

        EXPECT_EQ (standard, c.standard);
        EXPECT_EQ (triplet, c.triplet);
        EXPECT_EQ (TempoSyncUtility::AdjustLength (c.index, Type::Free), c.index);
        EXPECT_DOUBLE_EQ (TempoSyncUtility::NoteLengthInPpqs (standard), c.standardPpq);
        EXPECT_DOUBLE_EQ (TempoSyncUtility::NoteLengthInPpqs (triplet), c.tripletPpq);
        // A triplet is two thirds of its straight note.
        EXPECT_DOUBLE_EQ (c.tripletPpq * 1.5, c.standardPpq);
        EXPECT_EQ (TempoSyncUtility::LengthToString (c.index), c.text);
    }

    // Index 9 is the last note length. The largest value would also expose a range check that adds
    // to the index before comparing it.
    EXPECT_EQ (TempoSyncUtility::LengthToString (10), "ERROR");
    EXPECT_EQ (TempoSyncUtility::LengthToString (std::numeric_limits<TempoSyncUtility::Length>::max()), "ERROR");
}

TEST (TempoSyncUtility, ParameterMapsToRateAndNoteLength)
{
    struct Case
    {
        float p;
        float hz;
        TempoSyncUtility::Length index;
    };

    // Halving the parameter divides the rate by ten: 5 Hz at 1, 0.5 at 0.5, 0.05 at 0.25. The
    // index is nine times p rounded down, so 0.999 gives 8.99 and stays at 8.
    const Case cases[] = {
        { 0.0f, 0.0f, 0 }, { 0.25f, 0.05f, 2 }, { 0.5f, 0.5f, 4 }, { 0.999f, 4.98f, 8 }, { 1.0f, 5.0f, 9 },
        // Outside the range the ends hold.
        { -0.5f, 0.0f, 0 }, { 1.5f, 5.0f, 9 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.p);
        EXPECT_NEAR (TempoSyncUtility::ParameterToHz (c.p), c.hz, 0.01f);
        EXPECT_EQ (TempoSyncUtility::ParameterToSyncLength (c.p), c.index);
    }

    // 90 beats per minute are 1.5 quarter notes per second, so one second of samples must add up
    // to 1.5.
    EXPECT_DOUBLE_EQ (TempoSyncUtility::PpqPerSample (90.0, 48000.0) * 48000.0, 1.5);
}

} // namespace
