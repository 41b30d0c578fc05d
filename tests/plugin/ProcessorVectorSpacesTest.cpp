/*
 * Runs audio blocks through the whole processor and compares the points it publishes for the
 * editor with points computed here. A test sets parameters by their real values, runs a block so
 * that they take effect, then copies the tables of initial and transformed points. Publishing
 * depends on the editor counter, so tests that read points raise it first. Even rows hold a
 * space's x values and odd rows its y values, so space 1 owns rows 0 and 1.
 */
#include <gtest/gtest.h>

#include "dsp/spaces/VectorSpaceShapes.h"
#include "dsp/spaces/Transform.h"
#include "plugin/PluginProcessor.h"
#include "support/DefaultParameters.h"

#include <cmath>

namespace
{
using Type = nrl::Transform::Type;
using Shape = nrl::VectorSpaceShapes;

// Holds one processor per test, with defaults applied before it is prepared, so no test sees
// another's parameters.
class VectorSpaceProcessorHub : public ::testing::Test
{
protected:
    VectorSpaceProcessorHub()
    {
        setAllParametersToDefault (processor);
        processor.prepareToPlay (48000.0, 256);
    }

    // Takes a value in the parameter's own units and normalises it through its range, since
    // setValue expects 0 to 1. A failed assertion leaves only this helper, not the calling test.
    void set (const juce::String& identifier, float realValue)
    {
        auto* parameter = processor.findParameter (identifier);
        ASSERT_NE (parameter, nullptr) << identifier;
        parameter->setValue (parameter->getNormalisableRange().convertTo0to1 (realValue));
    }

    void runBlock (int numSamples = 256)
    {
        juce::AudioBuffer<float> buffer (2, numSamples);
        juce::MidiBuffer midi;

        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < numSamples; ++i)
                buffer.setSample (c, i, std::sin (0.05f * (float) i + (float) c));

        processor.processBlock (buffer, midi);
    }

    // Copies the rows into a zeroed table, so a row the processor does not fill reads as zeros.
    nrl::PolyModulators::ValueTable published (bool transformed)
    {
        nrl::PolyModulators::ValueTable table {};

        for (std::size_t row = 0; row < nrl::NumPolyModulators; ++row)
        {
            if (transformed)
                processor.fillTransformedPolyModulationValueTable (table, (nrl::PolyModulatorId) row);
            else
                processor.fillInitialPolyModulationValueTable (table, (nrl::PolyModulatorId) row);
        }

        return table;
    }

    NimbrelAudioProcessor processor;
};

/** Point i of an open shape's progression for a voice count. */
float openStep (int voices, std::size_t i)
{
    // With four voices the points are -1, -1/3, 1/3 and 1, and point 4 carries on to 5/3. Needs at
    // least two voices, as one would divide by zero.
    return -1.0f + 2.0f * (float) i / (float) (voices - 1);
}

TEST_F (VectorSpaceProcessorHub, PublishedPointsFollowShapesTransformsAndVoiceCount)
{
    processor.getEditorCounter()++;

    // Each space uses a different transform slot (1, 3 and 4), so the test also covers slots after
    // the first.
    set ("VoiceCount", 4.0f);
    set ("Shape_VectorSpace1", (float) Shape::Horizontal);
    set ("Type_VectorSpace1Transform1", (float) Type::Translate);
    set ("X_VectorSpace1Transform1", 0.5f);
    set ("Shape_VectorSpace2", (float) Shape::Identity);
    set ("Type_VectorSpace2Transform3", (float) Type::Scale);
    set ("X_VectorSpace2Transform3", -0.5f);
    set ("Y_VectorSpace2Transform3", 1.0f);
    set ("Shape_VectorSpace3", (float) Shape::Vertical);
    set ("Type_VectorSpace3Transform4", (float) Type::Translate);
    set ("Y_VectorSpace3Transform4", -0.25f);
    set ("Enable_VectorSpace3Transform4", 0.0f);

    runBlock();

    const auto initial = published (false);
    const auto transformed = published (true);

    // Goes through all MaxVoices points, not just the four voices: the initial points run on past
    // 1, while the transformed ones are limited to -1 to 1.
    for (std::size_t i = 0; i < nrl::MaxVoices; ++i)
    {
        const auto v = openStep (4, i);
        const auto limit = [] (float x) { return juce::jlimit (-1.0f, 1.0f, x); };

        EXPECT_NEAR (initial[0][i], v, 1.0e-5f) << i;
        EXPECT_EQ (initial[1][i], 0.0f) << i;
        // Point 2 moves from 1/3 to 0.8333; point 3 would reach 1.5 and stops at 1.
        EXPECT_NEAR (transformed[0][i], limit (v + 0.5f), 1.0e-5f) << i;
        EXPECT_EQ (transformed[1][i], 0.0f) << i;

        EXPECT_NEAR (initial[2][i], v, 1.0e-5f) << i;
        EXPECT_NEAR (initial[3][i], v, 1.0e-5f) << i;
        // Scaling x by -0.5 mirrors it, so point 0 goes from -1 to 0.5, while a y scale of 1
        // changes nothing but the limit.
        EXPECT_NEAR (transformed[2][i], limit (v * -0.5f), 1.0e-5f) << i;
        EXPECT_NEAR (transformed[3][i], limit (v), 1.0e-5f) << i;

        EXPECT_EQ (initial[4][i], 0.0f) << i;
        EXPECT_NEAR (initial[5][i], v, 1.0e-5f) << i;
        EXPECT_EQ (transformed[4][i], 0.0f) << i;
        EXPECT_NEAR (transformed[5][i], limit (v), 1.0e-5f) << i; // the translate is switched off
    }
}

TEST_F (VectorSpaceProcessorHub, DefaultsGiveAnUntransformedCircleOfEightVoices)
{
    processor.getEditorCounter()++;
    runBlock();

    const auto initial = published (false);
    const auto transformed = published (true);

    for (std::size_t row = 0; row < nrl::NumPolyModulators; ++row)
        for (std::size_t i = 0; i < nrl::MaxVoices; ++i)
        {
            // Point 0 lies at (0, 1) and point 2, a quarter turn on, at (1, 0). Points from 8 on
            // go round the circle again.
            const auto angle = 6.2831855f * (float) i / 8.0f;
            const auto expected = row % 2 == 0 ? std::sin (angle) : std::cos (angle);
            EXPECT_NEAR (initial[row][i], expected, 1.0e-5f) << row << " " << i;
            // Compared exactly: without a transform the values must pass through unchanged, not
            // merely close.
            EXPECT_EQ (transformed[row][i], initial[row][i]) << row << " " << i;
        }
}

TEST_F (VectorSpaceProcessorHub, VoiceCountChangesRegenerateEverySpace)
{
    processor.getEditorCounter()++;

    for (int space = 1; space <= 3; ++space)
        set ("Shape_VectorSpace" + juce::String (space), (float) Shape::Inverse);

    // The counts shrink, then grow, so points left from an earlier count would show; 2.5 must
    // round up to 3 voices.
    const struct
    {
        float voiceCount;
        int expectedVoices;
    } cases[] = { { 2.0f, 2 }, { 1.0f, 1 }, { 16.0f, 16 }, { 2.5f, 3 } };

    for (const auto& c : cases)
    {
        set ("VoiceCount", c.voiceCount);
        runBlock();
        const auto initial = published (false);

        for (std::size_t row = 0; row < nrl::NumPolyModulators; row += 2)
            for (std::size_t i = 0; i < nrl::MaxVoices; ++i)
            {
                // A single voice sits at the centre, which also keeps openStep from dividing by
                // zero.
                const auto v = c.expectedVoices <= 1 ? 0.0f : openStep (c.expectedVoices, i);
                EXPECT_NEAR (initial[row][i], v, 1.0e-5f) << c.voiceCount << " row " << row << " point " << i;
                // The inverse shape falls as x rises, so each y is the negated x.
                EXPECT_NEAR (initial[row + 1][i], -v, 1.0e-5f) << c.voiceCount << " row " << row << " point " << i;
            }
    }
}

TEST_F (VectorSpaceProcessorHub, NothingIsPublishedWithoutAnEditor)
{
    set ("Shape_VectorSpace1", (float) Shape::Horizontal);
    runBlock();

    for (const auto& row : published (false))
        for (auto value : row)
            EXPECT_EQ (value, 0.0f);

    // Raising the counter is the only change before the next block, so it alone must start the
    // publishing. Point 0 of the horizontal shape is -1, which cannot be mistaken for the table's
    // initial zero.
    processor.getEditorCounter()++;
    runBlock();
    EXPECT_NE (published (false)[0][0], 0.0f);
}

TEST_F (VectorSpaceProcessorHub, TransformsRunOncePerBlockFromTheInitialPoints)
{
    processor.getEditorCounter()++;
    set ("VoiceCount", 2.0f);
    set ("Shape_VectorSpace1", (float) Shape::Horizontal);
    set ("Type_VectorSpace1Transform1", (float) Type::Translate);
    set ("X_VectorSpace1Transform1", 0.25f);

    // Adding 0.25 to the previous result each time would leave point 0 at -0.25 after three
    // blocks, not at -0.75.
    for (int block = 0; block < 3; ++block)
        runBlock (64);

    // Translating the initial points again each block, never the last result.
    EXPECT_NEAR (published (true)[0][0], -0.75f, 1.0e-6f);
    // With two voices point 2 starts at 3, so its translated value of 3.25 is limited to 1.
    EXPECT_NEAR (published (true)[0][2], 1.0f, 1.0e-6f);
}

TEST_F (VectorSpaceProcessorHub, TransformAmountsFollowTheMacros)
{
    processor.getEditorCounter()++;
    set ("VoiceCount", 2.0f);
    set ("Shape_VectorSpace2", (float) Shape::Horizontal);
    set ("Type_VectorSpace2Transform2", (float) Type::Translate);
    set ("X_VectorSpace2Transform2", 0.25f);
    set ("X_VectorSpace2Transform2_Macro3", 1.0f);

    // Pairs of macro value and expected translation: 0.25 plus the macro at full amount, so 0.5
    // gives 0.75 and 1.0 gives 1.25, limited to 1.
    const std::pair<float, float> cases[] = { { 0.5f, 0.75f }, { -0.5f, -0.25f }, { 1.0f, 1.0f } };

    for (const auto& [macro, translation] : cases)
    {
        set ("Macro_3", macro);
        // The last case tells the order of limiting: a translation cut to 1 puts the point at 0,
        // an uncut 1.25 would put it at 0.25.
        runBlock (64);

        // The translation is limited to 1 before it moves the point.
        EXPECT_NEAR (published (true)[2][0], juce::jlimit (-1.0f, 1.0f, -1.0f + translation), 1.0e-6f) << macro;
    }
}

TEST (VectorSpaceProcessorHubParameters, HostSeesTheSpacesParametersInDefinitionOrder)
{
    NimbrelAudioProcessor processor;

    std::vector<juce::String> hostOrder;
    for (auto* p : processor.getParameters())
        if (auto* withId = dynamic_cast<juce::AudioProcessorParameterWithID*> (p))
            if (withId->getParameterID().contains ("VectorSpace"))
                hostOrder.push_back (withId->getParameterID());

    // The host order groups parameters by type, so each type collects its own list: 24 floats, 12
    // bools and 15 choices. Within the choices, a space's shape follows its four transform types.
    std::vector<juce::String> floats, bools, choices;
    for (int v = 1; v <= 3; ++v)
    {
        for (int t = 1; t <= 4; ++t)
        {
            const auto cls = "_VectorSpace" + juce::String (v) + "Transform" + juce::String (t);
            floats.push_back ("X" + cls);
            floats.push_back ("Y" + cls);
            choices.push_back ("Type" + cls);
            bools.push_back ("Enable" + cls);
        }
        choices.push_back ("Shape_VectorSpace" + juce::String (v));
    }

    std::vector<juce::String> expected = floats;
    expected.insert (expected.end(), bools.begin(), bools.end());
    expected.insert (expected.end(), choices.begin(), choices.end());
    EXPECT_EQ (hostOrder, expected);

    // The amounts are registered but hidden from the host.
    auto* amount = processor.findParameter ("Y_VectorSpace3Transform4_Lfo6");
    ASSERT_NE (amount, nullptr);
    // findParameter still reaches the amount, but the list given to the host must not contain it.
    EXPECT_EQ (std::find (processor.getParameters().begin(), processor.getParameters().end(), amount),
               processor.getParameters().end());
}

} // namespace
