/*
 * Checks that VectorSpaceController turns parameter changes, a voice count and modulator values
 * into the state of a VectorSpaceProcessor. The tests drive it from two sides: through
 * DirectorParameters, whose changes reach the controller by way of the ParameterDirector, and
 * through direct calls such as setVoiceCount and applyModulators. They then read the processor's
 * initial points, transforms and voice count. Expected points come from referencePoint, which
 * computes each point on its own, or from short tables, and the last test inspects the parameters
 * that constructing a controller defines.
 */
#include <gtest/gtest.h>

#include "dsp/spaces/VectorSpaceController.h"
#include "support/DirectorParameters.h"

#include <cmath>

namespace
{
using Shape = nrl::VectorSpaceShapes;

/** The shapes written out directly in double precision: point i of the
    progression that places the first `voices` points on the shape. */
nrl::VectorSpace::Vector referencePoint (Shape shape, int voices, int i)
{
    // One voice would make the divisor voices - 1 zero, so a single voice, or none, puts every
    // point at the origin, even on the circle.
    if (voices <= 1)
        return { 0.0f, 0.0f };

    // Open shapes spread the voices over -1 to 1 with both ends taken, hence voices - 1. An i past
    // the last voice runs on beyond the shape: with 2 voices, i = 2 gives v = 3.
    const double v = -1.0 + 2.0 * i / (voices - 1);
    const double pi = 3.14159265358979323846;

    switch (shape)
    {
        case Shape::Circle:
        {
            // The circle is closed, so the step is a full turn over voices; dividing by voices - 1
            // would put the last voice on top of the first. Sine for x and cosine for y start at
            // (0, 1) and go clockwise.
            const double a = 2.0 * pi * i / voices;
            return { (float) std::sin (a), (float) std::cos (a) };
        }
        case Shape::Horizontal: return { (float) v, 0.0f };
        case Shape::Vertical:   return { 0.0f, (float) v };
        case Shape::Identity:   return { (float) v, (float) v };
        case Shape::Inverse:    return { (float) v, (float) -v };
        // The sine's argument reduces to v * pi / 2, so at v = -1, 0 and 1 both coordinates equal
        // v; in between they differ and bend the line.
        case Shape::Curves:     return { (float) (std::abs (v) * v), (float) std::sin ((v + 1.0) * pi / 2.0 - pi / 2.0) };
        // Even points lie on the y axis and odd ones on the x axis, while v keeps advancing with
        // every point on either axis.
        case Shape::Pyramid:    return i % 2 == 0 ? nrl::VectorSpace::Vector { 0.0f, (float) v } : nrl::VectorSpace::Vector { (float) v, 0.0f };
    }

    return {};
}

class VectorSpaceControllerTest : public ::testing::Test
{
protected:
    // The choice parameter carries the enumerator's number as a float, so the order of the
    // enumerators matters.
    void select (Shape shape) { parameters.set ("Shape_VectorSpace1", (float) shape); }

    nrl::VectorSpace::Vector initialPoint (std::size_t i) const
    {
        return { processor.initial.getX()[i], processor.initial.getY()[i] };
    }

    // Members are built in this order and destroyed in reverse. The controller needs the director
    // and processor to exist first and to outlive it, and parameters comes last, once the
    // controller has defined its parameters on the director.
    nrl::ParameterDirector director;
    nrl::VectorSpaceProcessor processor;
    nrl::VectorSpaceController controller { director, 1, processor };
    DirectorParameters parameters { director };
};

struct ShapeCase
{
    Shape shape;
    int voices;
};

class VectorSpaceControllerShapes : public VectorSpaceControllerTest,
                                    public ::testing::WithParamInterface<ShapeCase>
{
};

// All sixteen points are compared even for fewer voices, because the controller fills the whole
// array and continues the progression past the voice count.
TEST_P (VectorSpaceControllerShapes, AllSixteenPointsFollowTheShape)
{
    const auto [shape, voices] = GetParam();

    // Start from a different shape so a regeneration must happen.
    select (shape == Shape::Circle ? Shape::Vertical : Shape::Circle);
    // The count arrives while the other shape is selected, so the final select has to regenerate
    // with the stored count.
    controller.setVoiceCount (voices);
    select (shape);

    // The running sums drift a little from the direct formulas over 16 steps.
    for (std::size_t i = 0; i < nrl::MaxVoices; ++i)
    {
        const auto expected = referencePoint (shape, voices, (int) i);
        EXPECT_NEAR (initialPoint (i).x, expected.x, 2.0e-5f) << "point " << i;
        EXPECT_NEAR (initialPoint (i).y, expected.y, 2.0e-5f) << "point " << i;
    }
}

// Seven shapes with five counts give 35 cases. The loop relies on Pyramid being the last
// enumerator; a shape added after it stays untested until this bound moves.
std::vector<ShapeCase> everyShapeAndVoiceCount()
{
    std::vector<ShapeCase> cases;

    for (int s = 0; s <= (int) Shape::Pyramid; ++s)
        for (int voices : { 1, 2, 3, 4, 16 })
            cases.push_back ({ (Shape) s, voices });

    return cases;
}

INSTANTIATE_TEST_SUITE_P (VectorSpaceController,
                          VectorSpaceControllerShapes,
                          ::testing::ValuesIn (everyShapeAndVoiceCount()),
                          [] (const auto& info)
                          {
                              // The shape alone would come up five times, so the voice count is
                              // appended to keep the test names unique.
                              return std::string (nrl::EnumNames<Shape>::nameOf (info.param.shape)) + std::to_string (info.param.voices);
                          });

TEST_F (VectorSpaceControllerTest, ShapesOfFewVoicesLandOnTheirCorners)
{
    // No two neighbouring rows share a shape, so each select is a real change. The four-voice
    // pyramid takes v = -1, -1/3, 1/3, 1 in turn and sets them alternately on y and x.
    const struct
    {
        Shape shape;
        int voices;
        std::vector<nrl::VectorSpace::Vector> points;
    } cases[] = {
        { Shape::Pyramid, 1, { { 0, 0 } } },
        { Shape::Horizontal, 2, { { -1, 0 }, { 1, 0 } } },
        { Shape::Inverse, 2, { { -1, 1 }, { 1, -1 } } },
        { Shape::Circle, 4, { { 0, 1 }, { 1, 0 }, { 0, -1 }, { -1, 0 } } },
        { Shape::Pyramid, 4, { { 0, -1 }, { -1.0f / 3.0f, 0 }, { 0, 1.0f / 3.0f }, { 1, 0 } } },
        { Shape::Curves, 3, { { -1, -1 }, { 0, 0 }, { 1, 1 } } },
    };

    for (const auto& c : cases)
    {
        controller.setVoiceCount (c.voices);
        select (c.shape);

        for (std::size_t i = 0; i < c.points.size(); ++i)
        {
            EXPECT_NEAR (initialPoint (i).x, c.points[i].x, 1.0e-6f) << (int) c.shape << " point " << i;
            EXPECT_NEAR (initialPoint (i).y, c.points[i].y, 1.0e-6f) << (int) c.shape << " point " << i;
        }
    }
}

TEST_F (VectorSpaceControllerTest, VoiceCountStaysWithinSixteen)
{
    select (Shape::Horizontal);

    // Requests are limited to 0 to 16 rather than rejected, so 1000 keeps 16 and -3 keeps 0.
    const std::pair<int, std::size_t> cases[] = { { 17, 16 }, { 1000, 16 }, { -3, 0 }, { 0, 0 }, { 16, 16 }, { 5, 5 } };

    for (const auto& [requested, kept] : cases)
    {
        controller.setVoiceCount (requested);
        EXPECT_EQ (processor.voiceCount, kept) << requested;
    }

    // The loop above ended with 5 voices, which left points away from zero. Going to no voices has
    // to clear all sixteen instead of leaving the old shape behind.
    controller.setVoiceCount (-3);
    for (std::size_t i = 0; i < nrl::MaxVoices; ++i)
        EXPECT_EQ (initialPoint (i).x, 0.0f);
}

TEST_F (VectorSpaceControllerTest, SegmentLengthOfOpenAndClosedShapes)
{
    // An open shape has voices - 1 segments and a closed one has as many as voices, so a length of
    // 2 with 4 voices gives 2/3 or 0.5. One open voice has no segment at all; the whole length is
    // returned instead of a division by zero.
    const struct
    {
        int voices;
        bool closed;
        float expected;
    } cases[] = {
        { 4, false, 2.0f / 3.0f },
        { 4, true, 0.5f },
        { 1, false, 2.0f },
        { 2, false, 2.0f },
        { 16, true, 0.125f },
    };

    for (const auto& c : cases)
    {
        controller.setVoiceCount (c.voices);
        EXPECT_FLOAT_EQ (controller.getSegmentLength (2.0f, c.closed), c.expected) << c.voices << c.closed;
    }
}

// Converting NaN to an integer is undefined in C++, so it has to be dropped before it becomes a
// shape or type index. The earlier choices must then still be in force.
TEST_F (VectorSpaceControllerTest, NaNFromTheHostKeepsShapeAndType)
{
    controller.setVoiceCount (4);
    select (Shape::Identity);
    parameters.set ("Type_VectorSpace1Transform1", (float) nrl::Transform::Type::Modulo);

    for (const auto* id : { "Shape_VectorSpace1", "Type_VectorSpace1Transform1" })
    {
        parameters[id].setValue (std::numeric_limits<float>::quiet_NaN());
        parameters[id].dispatchIfChanged();
    }

    // Point 2 of 4 has v = -1 + 4 / 3 = 1/3 in both coordinates. The circle, which is choice 0,
    // would put it at (0, -1), so a fallback to the first choice would be noticed too.
    const auto expected = referencePoint (Shape::Identity, 4, 2);
    EXPECT_NEAR (initialPoint (2).x, expected.x, 1.0e-6f);
    EXPECT_NEAR (initialPoint (2).y, expected.y, 1.0e-6f);
    EXPECT_EQ (processor.transforms[0].type, nrl::Transform::Type::Modulo);
}

TEST_F (VectorSpaceControllerTest, TransformSwitchesFollowTheirParameters)
{
    parameters.set ("Type_VectorSpace1Transform3", (float) nrl::Transform::Type::Swirl);
    parameters.set ("Enable_VectorSpace1Transform2", 0.0f);
    // A value between two choices goes to the nearer one: 6.6 becomes 7, which is Warp, whereas
    // cutting off the fraction would give 6, Swirl.
    parameters.set ("Type_VectorSpace1Transform4", 6.6f);

    // Identifiers count transforms from 1 and the array from 0, so Transform3 is transforms[2].
    // Transforms that were not addressed keep their starting state, as the checks on index 0 show.
    EXPECT_EQ (processor.transforms[2].type, nrl::Transform::Type::Swirl);
    EXPECT_FALSE (processor.transforms[1].enabled);
    EXPECT_TRUE (processor.transforms[0].enabled);
    EXPECT_EQ (processor.transforms[3].type, nrl::Transform::Type::Warp);
    EXPECT_EQ (processor.transforms[0].type, nrl::Transform::Type::Translate);
}

TEST_F (VectorSpaceControllerTest, AmountsFollowBaseAndModulators)
{
    // Each amount is the base plus modulator value times modulation amount, limited at 1: 0.5 + 1
    // * 1 = 1.5 becomes 1, and 0.5 + 1 * -0.25 = 0.25. In the first row Macro1 is at 1 but has
    // amount 0, so it adds nothing.
    const struct
    {
        const char* label;
        float baseX;
        float macro1AmountOnX;
        float macro1;
        float expectedX;
    } cases[] = {
        { "BaseOnly", 0.5f, 0.0f, 1.0f, 0.5f },
        { "ModulatedAndLimited", 0.5f, 1.0f, 1.0f, 1.0f },
        { "ModulatedWithin", 0.5f, 1.0f, -0.25f, 0.25f },
    };

    for (const auto& c : cases)
    {
        parameters.set ("X_VectorSpace1Transform3", c.baseX);
        parameters.set ("X_VectorSpace1Transform3_Macro1", c.macro1AmountOnX);
        parameters.set ("Y_VectorSpace1Transform3_Lfo6", 0.5f);

        // Slot 0 holds Macro1 and slot 9, the last of ten, holds Lfo6. Lfo6 at -1 with amount 0.5
        // takes y from its base of 0 to -0.5.
        nrl::MonoModulators::ValueTable table {};
        table[0] = c.macro1;
        table[9] = -1.0f;

        // The rows share one controller, so x running 0.5, 1, 0.25 also shows that each call
        // starts from the base and not from the previous result.
        controller.applyModulators (table);

        EXPECT_FLOAT_EQ (processor.transforms[2].x, c.expectedX) << c.label;
        EXPECT_FLOAT_EQ (processor.transforms[2].y, -0.5f) << c.label;
        EXPECT_EQ (processor.transforms[1].x, 0.0f) << c.label;
    }
}

TEST (VectorSpaceControllerDefinitions, FourTransformsThenTheShapeInKindOrder)
{
    nrl::ParameterDirector director;
    nrl::VectorSpaceProcessor processor;
    // Only the constructor matters here: it defines the parameters on the director, with the index
    // 2 worked into their identifiers.
    const nrl::VectorSpaceController controller (director, 2, processor);

    const auto ids = [] (const auto& records)
    {
        std::vector<juce::String> result;
        for (const auto& r : records)
            result.push_back (r.identifier.toString());
        return result;
    };

    const std::vector<juce::String> floats { "X_VectorSpace2Transform1", "Y_VectorSpace2Transform1", "X_VectorSpace2Transform2",
                                             "Y_VectorSpace2Transform2", "X_VectorSpace2Transform3", "Y_VectorSpace2Transform3",
                                             "X_VectorSpace2Transform4", "Y_VectorSpace2Transform4" };
    const std::vector<juce::String> bools { "Enable_VectorSpace2Transform1", "Enable_VectorSpace2Transform2",
                                            "Enable_VectorSpace2Transform3", "Enable_VectorSpace2Transform4" };
    const std::vector<juce::String> choices { "Type_VectorSpace2Transform1", "Type_VectorSpace2Transform2", "Type_VectorSpace2Transform3",
                                              "Type_VectorSpace2Transform4", "Shape_VectorSpace2" };

    EXPECT_EQ (ids (director.publicDirector.floatParameters), floats);
    EXPECT_EQ (ids (director.publicDirector.boolParameters), bools);
    EXPECT_EQ (ids (director.publicDirector.choiceParameters), choices);
    // Four transforms with X and Y give 8 targets, and each gets one amount parameter for each of
    // the 10 modulators. These go to the internal director, apart from the public ones.
    EXPECT_EQ (director.internalDirector.floatParameters.size(), 8u * 10u);
    EXPECT_EQ (director.internalDirector.floatParameters.back().identifier.toString(), "Y_VectorSpace2Transform4_Lfo6");

    for (const auto& b : director.publicDirector.boolParameters)
        EXPECT_TRUE (b.defaultValue);

    const auto& type = director.publicDirector.choiceParameters.front();
    EXPECT_EQ (type.defaultIndex, 0);
    // The position in this text is the number that gets cast to the enumerator, so the two orders
    // must agree: Modulo stands at 4, counting from 0.
    EXPECT_EQ (type.choices.joinIntoString ("|"), " None| Translate| Scale| Rotate| Modulo| Cosine| Swirl| Warp");

    const auto& shape = director.publicDirector.choiceParameters.back();
    EXPECT_EQ (shape.defaultIndex, 0);
    EXPECT_EQ (shape.choices.joinIntoString ("|"), " Circle| Horizontal| Vertical| Identity| Inverse| Curves| Pyramid");

    EXPECT_EQ (director.publicDirector.floatParameters.front().name, "X");
    EXPECT_TRUE (type.name.isEmpty());
}

} // namespace
