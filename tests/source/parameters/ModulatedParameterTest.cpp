/*
 * Checks two kinds of modulated parameter against a director that collects their definitions.
 * Constructing a parameter registers a public base value and one internal amount per modulator;
 * the definition tests read those lists back. The value tests then set base and amounts by
 * identifier through DirectorParameters and expect the base plus the sum of amount times
 * modulator, limited to the range of the base. ModulatedParameter returns one value for a table of
 * modulators, while DspParameter writes one value per voice into its values array.
 */
#include <gtest/gtest.h>

#include "dsp/spaces/VectorSpaceProcessors.h"
#include "parameters/DspParameter.h"
#include "parameters/ModulatedParameter.h"
#include "parameters/ParameterTextFunctions.h"

#include "support/DirectorParameters.h"

namespace
{
// Keeps the order of registration, so comparing the result with a list checks the order of the
// definitions as well as their names. It takes one half of the director, public or internal.
std::vector<juce::String> identifiersOf (const kra::ParameterDirector& director)
{
    std::vector<juce::String> ids;
    for (const auto& options : director.floatParameters)
        ids.push_back (options.identifier.toString());
    return ids;
}

TEST (ModulatedParameterDefinitions, BaseIsPublicAndTenAmountsAreInternal)
{
    nrl::ParameterDirector director;
    // Construction alone fills the director; the object itself is not read again in this test.
    const nrl::ModulatedParameter parameter (director, { "Frequency", "Lfo1" }, 0.25f, &nrl::ParameterTextFunctions::Percent);

    // Stops the test when the count is wrong, because front() on an empty vector is undefined.
    ASSERT_EQ (director.publicDirector.floatParameters.size(), 1u);
    const auto& base = director.publicDirector.floatParameters.front();
    EXPECT_EQ (base.identifier.toString(), "Frequency_Lfo1");
    EXPECT_EQ (base.name, "Frequency");
    EXPECT_EQ (base.shortName, "Frequency");
    EXPECT_EQ (base.range.start, -1.0f);
    EXPECT_EQ (base.range.end, 1.0f);
    EXPECT_EQ (base.defaultValue, 0.25f);
    ASSERT_TRUE (base.valueToText);

    // Vector equality makes the order part of the contract: the four macros, then the six LFOs,
    // which is also how the value tables further down are laid out. The LFO's amount for itself,
    // Frequency_Lfo1_Lfo1, is registered like the others.
    const std::vector<juce::String> expected { "Frequency_Lfo1_Macro1", "Frequency_Lfo1_Macro2", "Frequency_Lfo1_Macro3",
                                               "Frequency_Lfo1_Macro4", "Frequency_Lfo1_Lfo1",   "Frequency_Lfo1_Lfo2",
                                               "Frequency_Lfo1_Lfo3",   "Frequency_Lfo1_Lfo4",   "Frequency_Lfo1_Lfo5",
                                               "Frequency_Lfo1_Lfo6" };
    EXPECT_EQ (identifiersOf (director.internalDirector), expected);

    // Amounts carry no name and no text function. Their default of zero means a new parameter is
    // unmodulated until an amount is set.
    for (const auto& amount : director.internalDirector.floatParameters)
    {
        EXPECT_TRUE (amount.name.isEmpty());
        EXPECT_FALSE (amount.valueToText);
        EXPECT_EQ (amount.defaultValue, 0.0f);
        EXPECT_EQ (amount.range.start, -1.0f);
    }
}

// The class part of the id, here VectorSpace1Transform2, goes into the identifier but into neither
// of the two names.
TEST (ModulatedParameterDefinitions, ShortNameIsTheDisplayedNamePart)
{
    nrl::ParameterDirector director;
    const nrl::ModulatedParameter parameter (director, { "X", "VectorSpace1Transform2" }, 0.0f, &nrl::ParameterTextFunctions::BigPercent);

    const auto& base = director.publicDirector.floatParameters.front();
    EXPECT_EQ (base.identifier.toString(), "X_VectorSpace1Transform2");
    EXPECT_EQ (base.name, "X");
    EXPECT_EQ (base.shortName, "X");
}

// One set of inputs for getValue. The amounts list holds only those that differ from the default
// of zero, and the number of an id is its position in the table: Macro1 reads entry 0, Lfo2 entry
// 5 and Lfo6 entry 9.
struct ModulationCase
{
    const char* label;
    float base;
    std::vector<std::pair<nrl::MonoModulatorId, float>> amounts;
    nrl::MonoModulators::ValueTable table;
    float expected;
};

TEST (ModulatedParameterValue, SumsAmountWeightedModulatorsAndLimits)
{
    // WithinRange gives 0.8 + 1.0 * -0.5 = 0.3, while LimitedAbove reaches 1.3 and is cut to 1.
    // LimitedBelow adds -1 and 0.5 * -1 to -0.5, which makes -2 and is cut to -1. In
    // EveryModulatorCounts ten products of 0.1 add up to 1, so leaving out a single modulator
    // would show as 0.9.
    const ModulationCase cases[] = {
        { "LimitedAbove", 0.8f, { { nrl::MonoModulatorId::Macro1, 1.0f } }, { 0.5f }, 1.0f },
        { "WithinRange", 0.8f, { { nrl::MonoModulatorId::Macro1, 1.0f } }, { -0.5f }, 0.3f },
        { "NoAmountsIgnoresTable", -0.4f, {}, { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 }, -0.4f },
        { "LimitedBelow", -0.5f, { { nrl::MonoModulatorId::Lfo6, 1.0f }, { nrl::MonoModulatorId::Macro3, 0.5f } },
          { 0, 0, -1, 0, 0, 0, 0, 0, 0, -1 }, -1.0f },
        { "NegativeAmount", 0.0f, { { nrl::MonoModulatorId::Lfo2, -0.5f } }, { 0, 0, 0, 0, 0, 0.5f }, -0.25f },
        { "EveryModulatorCounts", 0.0f,
          { { nrl::MonoModulatorId::Macro1, 0.1f }, { nrl::MonoModulatorId::Macro2, 0.1f }, { nrl::MonoModulatorId::Macro3, 0.1f },
            { nrl::MonoModulatorId::Macro4, 0.1f }, { nrl::MonoModulatorId::Lfo1, 0.1f }, { nrl::MonoModulatorId::Lfo2, 0.1f },
            { nrl::MonoModulatorId::Lfo3, 0.1f }, { nrl::MonoModulatorId::Lfo4, 0.1f }, { nrl::MonoModulatorId::Lfo5, 0.1f },
            { nrl::MonoModulatorId::Lfo6, 0.1f } },
          { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 }, 1.0f },
    };

    for (const auto& c : cases)
    {
        // A new director for each case keeps the amounts set by one case out of the next.
        nrl::ParameterDirector director;
        const nrl::ModulatedParameter parameter (director, { "Scale", "Lfo2" }, 0.0f, &nrl::ParameterTextFunctions::Percent);
        // Built after the parameter, when the director already holds the definitions whose values
        // are set below.
        DirectorParameters defined (director);

        defined.set ("Scale_Lfo2", c.base);
        // Composes the same identifier that registration used, for example Scale_Lfo2_Macro1, with
        // the id serving as index into IdNames.
        for (const auto& [id, amount] : c.amounts)
            defined.set (nrl::ParameterId ("Scale", "Lfo2", nrl::MonoModulators::IdNames[(std::size_t) id].name).toIdentifier().toString(), amount);

        EXPECT_NEAR (parameter.getValue (c.table), c.expected, 1.0e-6f) << c.label;
    }
}

// Unlike the parameter above, the base runs from 0 to 1 and has no short name. The amounts still
// start at -1, so a modulator can pull the value down as well as up.
TEST (DspParameterDefinitions, BaseIsUnipolarAndSixAmountsAreInternal)
{
    nrl::ParameterDirector director;
    const nrl::DspParameter parameter (director, { "DelayTime0", "Effect" }, 0.5f, &nrl::ParameterTextFunctions::Percent);

    ASSERT_EQ (director.publicDirector.floatParameters.size(), 1u);
    const auto& base = director.publicDirector.floatParameters.front();
    EXPECT_EQ (base.identifier.toString(), "DelayTime0_Effect");
    EXPECT_EQ (base.name, "DelayTime0");
    EXPECT_TRUE (base.shortName.isEmpty());
    EXPECT_EQ (base.range.start, 0.0f);
    EXPECT_EQ (base.range.end, 1.0f);
    EXPECT_EQ (base.defaultValue, 0.5f);

    const std::vector<juce::String> expected { "DelayTime0_Effect_VectorSpace1X", "DelayTime0_Effect_VectorSpace1Y",
                                               "DelayTime0_Effect_VectorSpace2X", "DelayTime0_Effect_VectorSpace2Y",
                                               "DelayTime0_Effect_VectorSpace3X", "DelayTime0_Effect_VectorSpace3Y" };
    EXPECT_EQ (identifiersOf (director.internalDirector), expected);
    EXPECT_EQ (director.internalDirector.floatParameters.front().range.start, -1.0f);
}

// GoogleTest builds a new fixture for each test, so every test starts with the base at 0 and the
// amounts at their defaults.
class DspParameterValues : public ::testing::Test
{
protected:
    void setAmount (nrl::PolyModulatorId id, float amount)
    {
        defined.set (juce::String ("Mix0_Effect_") + nrl::PolyModulators::IdNames[(std::size_t) id].name, amount);
    }

    /** Space k's transformed x is k + 1 tenths plus a hundredth per point,
        its y the same negated. */
    void fillSpaces()
    {
        for (std::size_t s = 0; s < spaces.size(); ++s)
        {
            // The views refer to the storage of the space, so writing through them changes what
            // calculateValues reads later.
            auto x = spaces[s].transformed.getX();
            auto y = spaces[s].transformed.getY();

            for (std::size_t i = 0; i < x.size(); ++i)
            {
                // Point 3 of the first space gets x = 0.1 + 0.03 = 0.13 and y = -0.13. As values
                // differ by space and by point, reading the wrong space or voice changes the sum.
                x[i] = 0.1f * (float) (s + 1) + 0.01f * (float) i;
                y[i] = -x[i];
            }
        }
    }

    // Members are initialised in this order, which matters: the parameter needs the director to
    // register with, and defined takes the director once the definitions are in it.
    nrl::ParameterDirector director;
    nrl::DspParameter parameter { director, { "Mix0", "Effect" }, 0.0f, &nrl::ParameterTextFunctions::Percent };
    DirectorParameters defined { director };
    nrl::VectorSpaceProcessors spaces {};
};

TEST_F (DspParameterValues, EveryVoiceFollowsAnIndependentSum)
{
    fillSpaces();
    defined.set ("Mix0_Effect", 0.5f);

    const float amounts[] = { 0.5f, -0.25f, 0.1f, 0.7f, -1.0f, 0.3f };
    // The cast relies on the ids alternating x and y space by space, the same layout the expected
    // sum uses with 2 * s and 2 * s + 1.
    for (std::size_t k = 0; k < 6; ++k)
        setAmount ((nrl::PolyModulatorId) k, amounts[k]);

    spaces[0].voiceCount = 3; // readers decide how many voices; all 16 are computed
    parameter.calculateValues (spaces);

    for (std::size_t v = 0; v < nrl::MaxVoices; ++v)
    {
        // Voice 0 has x of 0.1, 0.2 and 0.3, so its sum is 0.5 + 0.05 + 0.025 + 0.02 - 0.14 - 0.3
        // - 0.09 = 0.065. Each further voice lowers it by 0.0115, so from voice 6 on the sum is
        // negative and the limit of 0 applies.
        float expected = 0.5f;
        for (std::size_t s = 0; s < 3; ++s)
        {
            expected += amounts[2 * s] * spaces[s].transformed.getX()[v];
            expected += amounts[2 * s + 1] * spaces[s].transformed.getY()[v];
        }
        EXPECT_NEAR (parameter.values[v], juce::jlimit (0.0f, 1.0f, expected), 1.0e-6f) << v;
    }
}

// The spaces are filled on purpose: with all amounts at their default of zero, none of their
// values may reach the result.
TEST_F (DspParameterValues, NoAmountsGiveTheBaseForEveryVoice)
{
    fillSpaces();
    defined.set ("Mix0_Effect", 0.3f);
    parameter.calculateValues (spaces);

    for (auto value : parameter.values)
        EXPECT_FLOAT_EQ (value, 0.3f);
}

TEST_F (DspParameterValues, LimitsToTheUnitRange)
{
    defined.set ("Mix0_Effect", 0.5f);
    setAmount (nrl::PolyModulatorId::VectorSpace2Y, 1.0f);

    auto y = spaces[1].transformed.getY();
    // Even voices reach 0.5 + 1 = 1.5 and are cut to 1, odd ones reach -0.5 and are cut to 0.
    for (std::size_t i = 0; i < y.size(); ++i)
        y[i] = i % 2 == 0 ? 1.0f : -1.0f;

    parameter.calculateValues (spaces);

    for (std::size_t v = 0; v < nrl::MaxVoices; ++v)
        EXPECT_EQ (parameter.values[v], v % 2 == 0 ? 1.0f : 0.0f) << v;
}

TEST_F (DspParameterValues, SpanOverloadComputesOnlyTheVoicesItIsGiven)
{
    defined.set ("Mix0_Effect", 0.25f);
    setAmount (nrl::PolyModulatorId::VectorSpace1X, 0.5f);
    parameter.values.fill (-7.0f);

    // The spans below only point into this array, so it has to outlive the calls that use them.
    const std::array<float, 16> ones = [] { std::array<float, 16> a; a.fill (1.0f); return a; }();
    const std::span<const float> eight (ones.data(), 8);
    const std::span<const float> all (ones.data(), 16);

    // The first and the last span vary while the four between them stay at 16 points. The shortest
    // span sets the number of voices computed, whichever position it is in.
    struct
    {
        const char* label;
        std::span<const float> x1;
        std::span<const float> y3;
        std::size_t computed;
    } const cases[] = {
        { "EightPoints", eight, eight, 8 },
        { "ShortLastSpanBoundsTheLoop", all, std::span<const float> (ones.data(), 5), 5 },
    };

    for (const auto& c : cases)
    {
        // Refilled for each case, or voices 5 to 7 would still hold the 0.75 of the first case. As
        // -7 lies outside 0 to 1, it cannot be a computed result; a computed voice is 0.25 + 0.5 *
        // 1 = 0.75, which floats hold exactly.
        parameter.values.fill (-7.0f);
        parameter.calculateValues (c.x1, all, all, all, all, c.y3);

        for (std::size_t v = 0; v < nrl::MaxVoices; ++v)
            EXPECT_EQ (parameter.values[v], v < c.computed ? 0.75f : -7.0f) << c.label << " voice " << v;
    }
}

} // namespace
