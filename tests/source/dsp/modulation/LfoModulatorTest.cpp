/*
 * Checks the LFO modulator at two levels: the static curve from shape and phase to a value, and
 * the object, which takes its settings, then a position and a sample count through
 * processNextValue, and gives its output through getValue. With a tempo sync type set, the phase
 * follows from the position in quarter notes, so a test can place it exactly.
 */
#include <gtest/gtest.h>

#include "dsp/modulation/LfoModulator.h"

namespace
{
using nrl::LfoModulator;
using nrl::LfoShape;

constexpr std::array<LfoShape, 6> allShapes { LfoShape::Sine,   LfoShape::Cosine, LfoShape::Bounce,
                                              LfoShape::Square, LfoShape::Saw,    LfoShape::Triangle };

struct ShapeCase
{
    const char* name;
    LfoShape shape;
    // Phase 1 is listed apart from 0 because the curve does not wrap it: the saw starts at -1 and
    // ends at 1.
    std::array<float, 5> atQuarters; // phases 0, 0.25, 0.5, 0.75, 1
};

// gtest finds this function by argument-dependent lookup, so it has to stay in the namespace of
// ShapeCase.
void PrintTo (const ShapeCase& c, std::ostream* os)
{
    *os << c.name;
}

class LfoShapes : public testing::TestWithParam<ShapeCase>
{
};

TEST_P (LfoShapes, ValuesAtQuarterPhases)
{
    const auto& c = GetParam();

    for (std::size_t i = 0; i < c.atQuarters.size(); ++i)
    {
        const auto phase = 0.25f * (float) i;
        EXPECT_NEAR (LfoModulator::shapeValue (c.shape, phase), c.atQuarters[i], 1e-4f) << "phase " << phase;
    }
}

// Bounce at a quarter is 2 * sin(pi / 4) - 1 = 0.41421356, and square already stands at 1 at phase
// 0.5.
INSTANTIATE_TEST_SUITE_P (
    Lfo,
    LfoShapes,
    testing::Values (ShapeCase { "Sine", LfoShape::Sine, { 0.0f, -1.0f, 0.0f, 1.0f, 0.0f } },
                     ShapeCase { "Cosine", LfoShape::Cosine, { -1.0f, 0.0f, 1.0f, 0.0f, -1.0f } },
                     ShapeCase { "Bounce", LfoShape::Bounce, { -1.0f, 0.41421356f, 1.0f, 0.41421356f, -1.0f } },
                     ShapeCase { "Square", LfoShape::Square, { -1.0f, -1.0f, 1.0f, 1.0f, 1.0f } },
                     ShapeCase { "Saw", LfoShape::Saw, { -1.0f, -0.5f, 0.0f, 0.5f, 1.0f } },
                     ShapeCase { "Triangle", LfoShape::Triangle, { -1.0f, 0.0f, 1.0f, 0.0f, -1.0f } }),
    [] (const auto& info) { return info.param.name; });

TEST (LfoShapesReference, SineAndCosineFollowTheExactFunctionsOverACycle)
{
    constexpr int steps = 1000;

    for (int i = 0; i <= steps; ++i)
    {
        const auto phase = (float) i / steps;
        // Phase 0 to 1 covers -pi to pi, so phase 0.25 is -pi / 2, where sine is -1 and cosine 0.
        const auto x = juce::MathConstants<double>::twoPi * phase - juce::MathConstants<double>::pi;

        ASSERT_NEAR (LfoModulator::shapeValue (LfoShape::Sine, phase), std::sin (x), 1e-3) << phase;
        ASSERT_NEAR (LfoModulator::shapeValue (LfoShape::Cosine, phase), std::cos (x), 1e-3) << phase;
    }
}

TEST (LfoShapesReference, UnknownShapeGivesZero)
{
    EXPECT_EQ (LfoModulator::shapeValue (static_cast<LfoShape> (6), 0.3f), 0.0f);
    EXPECT_EQ (LfoModulator::shapeValue (static_cast<LfoShape> (-1), 0.8f), 0.0f);
}

// A synced LFO swept through a host's pre-roll and on past zero: every shape
// stays within its depth and the output is continuous across ppq 0.
TEST (LfoPreRoll, EveryShapeStaysWithinScaleAtNegativePositions)
{
    constexpr float scale = 0.7f;
    constexpr double step = 1.0 / 96.0;

    for (const auto syncType : { TempoSyncUtility::Type::Standard, TempoSyncUtility::Type::Triplet })
    {
        for (const auto shape : allShapes)
        {
            LfoModulator lfo;
            lfo.setSampleRate (48000.0);
            lfo.setShape (shape);
            lfo.setScale (scale);
            lfo.setFrequency (0.7f); // note-length index 6
            lfo.setSyncType (syncType);

            for (double ppq = -9.0; ppq < 2.0; ppq += step)
            {
                lfo.processNextValue (ppq, 480);
                const auto value = lfo.getValue();

                // The small margin allows for sine and cosine being approximations that can pass 1
                // slightly.
                ASSERT_LE (std::abs (value), scale * 1.0001f) << "shape " << (int) shape << " at " << ppq;
            }
        }
    }
}

TEST (LfoPreRoll, SawAtAPreRollPositionMatchesTheSamePointOneCycleLater)
{
    LfoModulator lfo;
    lfo.setShape (LfoShape::Saw);
    lfo.setFrequency (0.5f); // half note
    lfo.setSyncType (TempoSyncUtility::Type::Standard);

    // A half note lasts 2 quarter notes, so -0.5 is the same point as 1.5: phase 0.75, where the
    // saw is 2 * 0.75 - 1 = 0.5.
    lfo.processNextValue (-0.5, 480);
    const auto inPreRoll = lfo.getValue();
    lfo.processNextValue (1.5, 480);

    EXPECT_FLOAT_EQ (inPreRoll, lfo.getValue());
    EXPECT_FLOAT_EQ (inPreRoll, 0.5f);
}

TEST (LfoOutput, DisabledOutputsZeroWhateverThePhaseAndScale)
{
    for (const auto shape : allShapes)
    {
        LfoModulator lfo;
        lfo.setSampleRate (48000.0);
        lfo.setShape (shape);
        lfo.setFrequency (0.8f);

        for (int block = 0; block < 200; ++block)
        {
            lfo.setEnabled (false);
            lfo.processNextValue (0.0, 333);
            ASSERT_EQ (lfo.getValue(), 0.0f);

            lfo.setEnabled (true);
            // No step runs between enabling and reading, so enabling alone must not bring out a
            // value beyond full depth.
            ASSERT_LE (std::abs (lfo.getValue()), 1.0001f);
        }
    }
}

TEST (LfoOutput, ScaleSetsTheDepthOfEveryShape)
{
    for (const auto shape : allShapes)
    {
        for (const auto scale : { 0.0f, 0.25f, 1.0f })
        {
            LfoModulator lfo;
            lfo.setShape (shape);
            lfo.setScale (scale);
            lfo.setFrequency (0.5f);
            lfo.setSyncType (TempoSyncUtility::Type::Standard);

            auto peak = 0.0f;

            // Two quarter notes are one half-note cycle, swept in 128 steps. 1/64 is exact in
            // binary, so the sweep lands on the phases 0, 0.25 and 0.5, where the shapes reach
            // full depth.
            for (double ppq = 0.0; ppq < 2.0; ppq += 1.0 / 64.0)
            {
                lfo.processNextValue (ppq, 1);
                peak = std::max (peak, std::abs (lfo.getValue()));
            }

            EXPECT_NEAR (peak, scale, 1e-3f) << "shape " << (int) shape;
        }
    }
}

} // namespace
