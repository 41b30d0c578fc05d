/*
 * Checks how a space of up to sixteen points is sized and how the processor carries its initial
 * points through its transforms into the transformed ones. The processor tests fill the initial
 * points, set up the transforms, call performTransformation once or twice and compare the result
 * with the same arithmetic written out by hand. Results are read only after that call, since it is
 * what fills the transformed points. The limit to -1 .. 1 belongs to the end of the chain, so
 * expected values apply it once, last.
 */
#include <gtest/gtest.h>

#include "dsp/spaces/VectorSpaceProcessors.h"

#include <juce_core/juce_core.h>

#include <cmath>
#include <limits>

namespace
{
using Type = nrl::Transform::Type;

void setTransform (nrl::VectorSpaceProcessor& processor, std::size_t index, Type type, float x, float y)
{
    auto& t = processor.transforms[index];
    t.enabled = true;
    t.type = type;
    t.x = x;
    t.y = y;
}

/** Initial points spread over -1.5 .. 1.5, so the final limit shows. */
void fillInitial (nrl::VectorSpaceProcessor& processor)
{
    // Only x leaves the limits by itself: it runs from -1.5 at point 0 to 1.5 at point 15, while y
    // stays within -0.8 .. 0.7 until a transform moves it.
    auto x = processor.initial.getX();
    auto y = processor.initial.getY();

    for (std::size_t i = 0; i < x.size(); ++i)
    {
        x[i] = -1.5f + 0.2f * (float) i;
        y[i] = 0.1f * (float) i - 0.8f;
    }
}

TEST (VectorSpace, SizeNeverExceedsTheSixteenPoints)
{
    // The last request is the greatest std::size_t, which must be cut to 16 like any other size
    // that is too large.
    const std::pair<std::size_t, std::size_t> cases[] = { { 0, 0 }, { 8, 8 }, { 16, 16 }, { 17, 16 }, { std::size_t (-1), 16 } };

    for (const auto& [requested, size] : cases)
    {
        nrl::VectorSpace space (requested);
        EXPECT_EQ (space.getSize(), size);
        EXPECT_EQ (space.getX().size(), size);
        EXPECT_EQ (space.getY().size(), size);
    }
}

TEST (VectorSpace, ApplyTransformCoversAllSixteenPointsWhateverTheSize)
{
    nrl::VectorSpace full (16);
    nrl::VectorSpace small (4);
    nrl::Transform translate;
    translate.x = 0.25f;

    // The argument is the target: the small space is read and the full one written. Its points
    // past the fourth must be read too, or the last twelve results would miss the 0.25.
    small.applyTransform (translate, full);

    for (auto x : full.getX())
        EXPECT_EQ (x, 0.25f);
}

TEST (VectorSpaceProcessor, DefaultTransformsPassTheInitialPointsLimited)
{
    // Three ways to change nothing. With x and y left at zero, a scale that ran would pull the
    // points to 0, so the last case holds only if a disabled transform is skipped.
    const struct
    {
        const char* label;
        Type type;
        bool enabled;
    } cases[] = {
        { "TranslateByZero", Type::Translate, true },
        { "None", Type::None, true },
        { "DisabledScale", Type::Scale, false },
    };

    for (const auto& c : cases)
    {
        nrl::VectorSpaceProcessor processor;
        fillInitial (processor);

        for (auto& t : processor.transforms)
        {
            t.type = c.type;
            t.enabled = c.enabled;
        }

        processor.performTransformation();

        for (std::size_t i = 0; i < nrl::MaxVoices; ++i)
        {
            EXPECT_EQ (processor.transformed.getX()[i], juce::jlimit (-1.0f, 1.0f, processor.initial.getX()[i])) << c.label << i;
            EXPECT_EQ (processor.transformed.getY()[i], juce::jlimit (-1.0f, 1.0f, processor.initial.getY()[i])) << c.label << i;
        }
    }
}

TEST (VectorSpaceProcessor, TransformsApplyInIndexOrderAndOnlyTheEndIsLimited)
{
    nrl::VectorSpaceProcessor processor;
    fillInitial (processor);

    // Translate by 1 then scale by 0.5: an intermediate 2.0 must survive
    // until the end, and the order must be 1, 2, 3, 4.
    setTransform (processor, 0, Type::Translate, 1.0f, 0.0f);
    setTransform (processor, 1, Type::Scale, 0.5f, 1.0f);
    setTransform (processor, 2, Type::Translate, -0.25f, 0.0f);
    setTransform (processor, 3, Type::None, 0.0f, 0.0f);

    processor.performTransformation();

    for (std::size_t i = 0; i < nrl::MaxVoices; ++i)
    {
        // Point 15 goes 1.5, 2.5, 1.25, 1.0. Limiting after the first step would give 1.0, 0.5,
        // 0.25 instead.
        const auto x = processor.initial.getX()[i];
        EXPECT_FLOAT_EQ (processor.transformed.getX()[i], juce::jlimit (-1.0f, 1.0f, (x + 1.0f) * 0.5f - 0.25f)) << i;
    }
}

TEST (VectorSpaceProcessor, TranslateStopsAtTheLimit)
{
    nrl::VectorSpaceProcessor processor;
    fillInitial (processor);
    setTransform (processor, 0, Type::Translate, 1.0f, -1.0f);

    processor.performTransformation();

    for (std::size_t i = 0; i < nrl::MaxVoices; ++i)
    {
        EXPECT_EQ (processor.transformed.getX()[i], juce::jlimit (-1.0f, 1.0f, processor.initial.getX()[i] + 1.0f));
        EXPECT_EQ (processor.transformed.getY()[i], juce::jlimit (-1.0f, 1.0f, processor.initial.getY()[i] - 1.0f));
    }
    EXPECT_EQ (processor.transformed.getX()[15], 1.0f);
}

TEST (VectorSpaceProcessor, RecomputesFromTheInitialPointsEverySection)
{
    nrl::VectorSpaceProcessor processor;
    fillInitial (processor);
    setTransform (processor, 0, Type::Translate, 0.1f, 0.0f);

    processor.performTransformation();
    const auto once = processor.transformed.getX()[3];
    processor.performTransformation();

    EXPECT_EQ (processor.transformed.getX()[3], once);
    // A second pass that started from the previous result would have added 0.1 twice, and one
    // working in place would have moved this point.
    EXPECT_EQ (processor.initial.getX()[3], -1.5f + 0.2f * 3.0f);
}

TEST (VectorSpaceProcessor, NaNPassesTheLimit)
{
    nrl::VectorSpaceProcessor processor;
    processor.initial.getX()[2] = std::numeric_limits<float>::quiet_NaN();

    processor.performTransformation();

    EXPECT_TRUE (std::isnan (processor.transformed.getX()[2]));
    // The NaN must not spread to its neighbour, which was never set and so stays at its initial
    // zero.
    EXPECT_EQ (processor.transformed.getX()[1], 0.0f);
}

} // namespace
