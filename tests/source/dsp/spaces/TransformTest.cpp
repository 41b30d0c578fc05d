/*
 * Checks how nrl::Transform moves a single point for its different types, and the wrap function
 * that folds a value into a symmetric range. A table runs perform against points worked out by
 * hand, wrap has its own table and a sweep, and random points test properties that must hold
 * whatever the amounts are. makeTransform builds the transforms for the perform tests, so no
 * controller or processor is involved.
 */
#include <gtest/gtest.h>

#include "dsp/spaces/Transform.h"

#include <juce_core/juce_core.h>

#include <cmath>
#include <limits>

namespace
{
using Type = nrl::Transform::Type;
using Vector = nrl::VectorSpace::Vector;

// Here x and y are the transform's amounts, not a point, and each type reads them in its own way;
// Rotate, for one, ignores y.
nrl::Transform makeTransform (Type type, float x, float y, bool enabled = true)
{
    nrl::Transform t;
    t.enabled = enabled;
    t.type = type;
    t.x = x;
    t.y = y;
    return t;
}

struct PerformCase
{
    const char* label;
    nrl::Transform transform;
    Vector in;
    Vector out;
    float tolerance;
};

class TransformPerform : public ::testing::TestWithParam<PerformCase>
{
};

// A disabled transform, or a type number one past Warp, must hand the point back unchanged rather
// than fail.
TEST_P (TransformPerform, MovesThePointByItsRule)
{
    const auto& c = GetParam();
    const auto p = c.transform.perform (c.in);

    EXPECT_NEAR (p.x, c.out.x, c.tolerance);
    EXPECT_NEAR (p.y, c.out.y, c.tolerance);
}

// With a tolerance of 0, EXPECT_NEAR passes only for equal values. A result that goes through a
// sine or a fold may carry rounding, which is what Approx allows for.
constexpr float Exact = 0.0f;
constexpr float Approx = 1.0e-4f;
const float Pi = 3.1415927f;

// Rotate takes x as a share of a half turn, so 0.5 sends (1, 0) to (0, 1). Modulo folds into a
// half width of (amount + 1) / 2: amount 0 gives 0.5 and moves 0.75 to -0.25, while -1 gives 0 and
// collapses the axis. Cosine uses x as its depth and changes only the point's y: 0.1 + 0.5 * cos 0
// = 0.6. Swirl with y at 0.5 makes a quarter turn against the direction of Rotate. Warp is not
// neutral at zero amounts: the point's x becomes 0 and its y becomes sin y.
INSTANTIATE_TEST_SUITE_P (
    Transform,
    TransformPerform,
    ::testing::Values (
        PerformCase { "NoneIgnoresAmounts", makeTransform (Type::None, 0.7f, -0.2f), { 0.3f, -0.4f }, { 0.3f, -0.4f }, Exact },
        PerformCase { "DisabledIgnoresType", makeTransform (Type::Translate, 0.5f, 0.5f, false), { 0.3f, -0.4f }, { 0.3f, -0.4f }, Exact },
        PerformCase { "UnknownTypePasses", makeTransform ((Type) 8, 0.5f, 0.5f), { 0.3f, -0.4f }, { 0.3f, -0.4f }, Exact },
        PerformCase { "Translate", makeTransform (Type::Translate, 0.25f, -0.5f), { 0.5f, 0.5f }, { 0.75f, 0.0f }, Exact },
        PerformCase { "TranslateBeyondUnit", makeTransform (Type::Translate, 1.0f, 0.0f), { 0.5f, 0.5f }, { 1.5f, 0.5f }, Exact },
        PerformCase { "Scale", makeTransform (Type::Scale, 0.5f, -1.0f), { 0.8f, 0.3f }, { 0.4f, -0.3f }, Exact },
        PerformCase { "RotateQuarter", makeTransform (Type::Rotate, 0.5f, 0.0f), { 1.0f, 0.0f }, { 0.0f, 1.0f }, Approx },
        PerformCase { "RotateQuarterOfY", makeTransform (Type::Rotate, 0.5f, 0.9f), { 0.0f, 1.0f }, { -1.0f, 0.0f }, Approx },
        PerformCase { "RotateHalf", makeTransform (Type::Rotate, 1.0f, 0.0f), { 0.6f, 0.2f }, { -0.6f, -0.2f }, Approx },
        PerformCase { "RotateMinusHalf", makeTransform (Type::Rotate, -1.0f, 0.0f), { 0.6f, 0.2f }, { -0.6f, -0.2f }, Approx },
        PerformCase { "RotateNone", makeTransform (Type::Rotate, 0.0f, 0.0f), { 0.6f, 0.2f }, { 0.6f, 0.2f }, Exact },
        PerformCase { "ModuloFoldsIntoHalf", makeTransform (Type::Modulo, 0.0f, 0.0f), { 0.75f, -0.75f }, { -0.25f, 0.25f }, Approx },
        PerformCase { "ModuloMinusOneCollapses", makeTransform (Type::Modulo, -1.0f, -1.0f), { 0.75f, -0.3f }, { 0.0f, 0.0f }, Exact },
        PerformCase { "ModuloFullPeriodKeepsUnit", makeTransform (Type::Modulo, 1.0f, 1.0f), { 0.75f, -0.3f }, { 0.75f, -0.3f }, Approx },
        PerformCase { "CosineZeroAmount", makeTransform (Type::Cosine, 0.0f, 0.6f), { 0.4f, -0.2f }, { 0.4f, -0.2f }, Exact },
        PerformCase { "CosineAtOrigin", makeTransform (Type::Cosine, 0.5f, 0.0f), { 0.0f, 0.1f }, { 0.0f, 0.6f }, Approx },
        PerformCase { "CosineShiftedPhase", makeTransform (Type::Cosine, 0.5f, 0.5f), { 0.5f, 0.0f }, { 0.5f, -0.5f }, Approx },
        PerformCase { "SwirlZeroAmounts", makeTransform (Type::Swirl, 0.0f, 0.0f), { 0.3f, -0.6f }, { 0.3f, -0.6f }, Approx },
        PerformCase { "SwirlKeepsOrigin", makeTransform (Type::Swirl, 0.9f, -0.4f), { 0.0f, 0.0f }, { 0.0f, 0.0f }, Approx },
        PerformCase { "SwirlYTurnsByPi", makeTransform (Type::Swirl, 0.0f, 0.5f), { 1.0f, 0.0f }, { 0.0f, -1.0f }, Approx },
        PerformCase { "SwirlXTurnsWithRadius", makeTransform (Type::Swirl, Pi / 10.0f, 0.0f), { 0.0f, 1.0f }, { -1.0f, 0.0f }, 1.0e-3f },
        PerformCase { "WarpZeroAmounts", makeTransform (Type::Warp, 0.0f, 0.0f), { 0.3f, 0.2f }, { 0.0f, std::sin (0.2f) }, Approx },
        PerformCase { "Warp", makeTransform (Type::Warp, 0.25f, 0.5f), { 0.5f, 0.5f },
                      { std::sin (0.5f * Pi + 0.25f), std::sin (0.25f * Pi + 1.0f + 0.5f) }, Approx }),
    [] (const auto& info) { return std::string (info.param.label); });

TEST (TransformWrap, FoldsSymmetricallyWithPeriodTwiceTheHalfWidth)
{
    // The fold takes off the nearest multiple of 2h: 1.6 with h = 0.5 gives 1.6 - 2 = -0.4. Both
    // ends belong to the range, so 0.5 and -0.5 keep their signs. A negative h counts by its size,
    // and h = 0 must give 0 although the period is then zero.
    const struct
    {
        float v, h, expected;
    } cases[] = {
        { 0.75f, 0.5f, -0.25f },
        { -0.75f, 0.5f, 0.25f },
        { 0.3f, 0.5f, 0.3f },
        { -0.3f, 0.5f, -0.3f },
        { 0.5f, 0.5f, 0.5f },
        { -0.5f, 0.5f, -0.5f },
        { -0.6f, 0.5f, 0.4f },
        { 1.6f, 0.5f, -0.4f },
        { 0.75f, -0.5f, -0.25f },
        { 0.9f, 0.0f, 0.0f },
        { 4.0f, 3.1415927f, 4.0f - 2.0f * 3.1415927f },
    };

    for (const auto& c : cases)
        EXPECT_NEAR (nrl::Transform::wrap (c.v, c.h), c.expected, 1.0e-6f) << c.v << " " << c.h;
}

TEST (TransformWrap, StaysWithinTheHalfWidthAndKeepsPeriod)
{
    // The sweep covers nearly four periods of 1.4 on either side of zero. Its step does not land
    // on an odd multiple of 0.7, where rounding could send v and v + 1.4 to opposite ends of the
    // range.
    for (int i = -400; i <= 400; ++i)
    {
        const auto v = (float) i * 0.0137f;
        const auto w = nrl::Transform::wrap (v, 0.7f);
        EXPECT_LE (std::abs (w), 0.7f + 1.0e-6f) << v;
        // Adding 1.4 rounds, hence the looser tolerance here; negating a float is exact, so the
        // mirrored value below is held to 1e-6.
        EXPECT_NEAR (nrl::Transform::wrap (v + 1.4f, 0.7f), w, 1.0e-4f) << v;
        EXPECT_NEAR (nrl::Transform::wrap (-v, 0.7f), -w, 1.0e-6f) << v;
    }
}

TEST (TransformRanges, WarpStaysInUnitRangeAndSwirlKeepsRadius)
{
    // The fixed seed makes every run test the same points. They span -2 to 2, well outside the
    // unit square, while the amounts span -1 to 1.
    juce::Random random (42);

    for (int i = 0; i < 2000; ++i)
    {
        const Vector p { random.nextFloat() * 4.0f - 2.0f, random.nextFloat() * 4.0f - 2.0f };
        const auto x = random.nextFloat() * 2.0f - 1.0f;
        const auto y = random.nextFloat() * 2.0f - 1.0f;

        const auto warped = makeTransform (Type::Warp, x, y).perform (p);
        // Both coordinates come out of a sine, so 1 is a hard limit and gets no tolerance.
        EXPECT_LE (std::abs (warped.x), 1.0f);
        EXPECT_LE (std::abs (warped.y), 1.0f);

        // The swirl only turns: the radius survives within the approximation.
        const auto swirled = makeTransform (Type::Swirl, x, y).perform (p);
        EXPECT_NEAR (std::hypot (swirled.x, swirled.y), std::hypot (p.x, p.y), 2.0e-3f);
    }
}

// A NaN coordinate must stay visible for these types: a fold or a sine that turned it into an
// ordinary number would hide the bad input from whatever comes next.
TEST (TransformRanges, NaNStaysNaN)
{
    const auto nan = std::numeric_limits<float>::quiet_NaN();

    for (auto type : { Type::Translate, Type::Scale, Type::Rotate, Type::Modulo, Type::Swirl, Type::Warp })
        EXPECT_TRUE (std::isnan (makeTransform (type, 0.3f, 0.2f).perform ({ nan, 0.5f }).x)) << (int) type;
}

} // namespace
