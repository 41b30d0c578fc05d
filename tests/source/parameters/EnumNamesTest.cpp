/*
 * Compares the names, values and choice texts that nrl::EnumNames and enumToStringArray derive
 * from enums with lists spelled out by hand, so that renaming or reordering an enumerator fails a
 * test. makeCase hides each enum type behind plain functions, which lets a single parameterised
 * test body cover them all. Two further tests check the modulators' id tables against EnumNames
 * and look up values that have no enumerator.
 */
#include <gtest/gtest.h>

#include "dsp/IEffectProcessor.h"
#include "dsp/modulation/LfoShape.h"
#include "dsp/modulation/TempoSyncUtility.h"
#include "dsp/spaces/Transform.h"
#include "dsp/spaces/VectorSpaceShapes.h"
#include "dsp/effects/distortion/DistortionType.h"
#include "parameters/EnumNames.h"
#include "parameters/ModulatorsImpl.h"
#include "parameters/ParameterHelpers.h"

#include <vector>

namespace
{
// The gaps show that values are not positions: three names are expected for 0, 2 and 63, and the
// value 1 has none.
enum class Gapped
{
    First = 0,
    Third = 2,
    Last = 63
};

namespace inner
{
// Covers an enum without class inside nested namespaces, whose names must come out bare, without
// any qualification.
enum Unscoped
{
    SampleAndHold,
    Up
};
}

// The three lists hold what is expected, and the three functions fetch what the code under test
// gives. The views in names point at string literals, so they stay valid however often a case is
// copied.
struct EnumCase
{
    const char* label;
    std::vector<std::string_view> names;
    std::vector<int> values;
    std::vector<juce::String> choices;
    std::function<std::vector<std::string_view>()> namesOf;
    std::function<std::vector<int>()> valuesOf;
    std::function<juce::StringArray()> choicesOf;
};

// Enum appears in no parameter and cannot be deduced, so each call has to name it. The lambdas
// capture nothing and carry the type in their bodies alone.
template <typename Enum>
EnumCase makeCase (const char* label,
                   std::vector<std::string_view> names,
                   std::vector<int> values,
                   std::vector<juce::String> choices)
{
    return { label,
             std::move (names),
             std::move (values),
             std::move (choices),
             [] { return std::vector<std::string_view> (nrl::EnumNames<Enum>::names.begin(), nrl::EnumNames<Enum>::names.end()); },
             []
             {
                 // Scoped enums do not convert to int implicitly, and the common element type is
                 // what lets one test compare every enum.
                 std::vector<int> v;
                 for (auto e : nrl::EnumNames<Enum>::values)
                     v.push_back ((int) e);
                 return v;
             },
             [] { return nrl::ParameterHelpers::enumToStringArray<Enum>(); } };
}

// An empty fixture that only ties the suite to its parameter type.
class ParameterIdEnumNames : public ::testing::TestWithParam<EnumCase>
{
};

TEST_P (ParameterIdEnumNames, NamesValuesAndChoiceTextsInValueOrder)
{
    const auto& c = GetParam();
    EXPECT_EQ (c.namesOf(), c.names);
    EXPECT_EQ (c.valuesOf(), c.values);

    const auto choices = c.choicesOf();
    // The loop below runs to the size of the actual list and indexes the expected one, so a
    // mismatch must end the test here or it could read past the end.
    ASSERT_EQ ((std::size_t) choices.size(), c.choices.size());

    for (int i = 0; i < choices.size(); ++i)
        EXPECT_EQ (choices[i], c.choices[(std::size_t) i]) << i;
}

// A choice text puts a space before every capital, the first included, while digits stay with the
// word before them: "VectorSpace1X" becomes " Vector Space1 X". The last argument uses the label
// as the test's name, so labels must be unique and made of characters that GoogleTest accepts in
// names.
INSTANTIATE_TEST_SUITE_P (
    ParameterIdEnums,
    ParameterIdEnumNames,
    ::testing::Values (
        makeCase<nrl::MonoModulatorId> ("Mono",
                                        { "Macro1", "Macro2", "Macro3", "Macro4", "Lfo1", "Lfo2", "Lfo3", "Lfo4", "Lfo5", "Lfo6" },
                                        { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 },
                                        { " Macro1", " Macro2", " Macro3", " Macro4", " Lfo1", " Lfo2", " Lfo3", " Lfo4", " Lfo5", " Lfo6" }),
        makeCase<nrl::PolyModulatorId> ("Poly",
                                        { "VectorSpace1X", "VectorSpace1Y", "VectorSpace2X", "VectorSpace2Y", "VectorSpace3X", "VectorSpace3Y" },
                                        { 0, 1, 2, 3, 4, 5 },
                                        { " Vector Space1 X", " Vector Space1 Y", " Vector Space2 X", " Vector Space2 Y", " Vector Space3 X", " Vector Space3 Y" }),
        makeCase<nrl::Transform::Type> ("TransformType",
                                        { "None", "Translate", "Scale", "Rotate", "Modulo", "Cosine", "Swirl", "Warp" },
                                        { 0, 1, 2, 3, 4, 5, 6, 7 },
                                        { " None", " Translate", " Scale", " Rotate", " Modulo", " Cosine", " Swirl", " Warp" }),
        makeCase<nrl::VectorSpaceShapes> ("VectorSpaceShape",
                                          { "Circle", "Horizontal", "Vertical", "Identity", "Inverse", "Curves", "Pyramid" },
                                          { 0, 1, 2, 3, 4, 5, 6 },
                                          { " Circle", " Horizontal", " Vertical", " Identity", " Inverse", " Curves", " Pyramid" }),
        makeCase<nrl::LfoShape> ("LfoShape",
                                 { "Sine", "Cosine", "Bounce", "Square", "Saw", "Triangle" },
                                 { 0, 1, 2, 3, 4, 5 },
                                 { " Sine", " Cosine", " Bounce", " Square", " Saw", " Triangle" }),
        makeCase<TempoSyncUtility::Type> ("SyncType",
                                          { "Free", "Standard", "Triplet" },
                                          { 0, 1, 2 },
                                          { " Free", " Standard", " Triplet" }),
        makeCase<nrl::IEffectProcessor::Type> ("EffectType",
                                               { "None", "Allpass", "Balance", "Delay", "Diffuser", "Distortion", "Filter" },
                                               { 0, 1, 2, 3, 4, 5, 6 },
                                               { " None", " Allpass", " Balance", " Delay", " Diffuser", " Distortion", " Filter" }),
        makeCase<nrl::DistortionType> ("DistortionType",
                                       { "Bitcrush", "SampleAndHold", "SoftClip", "HardClip", "Sine", "Rectify" },
                                       { 0, 1, 2, 3, 4, 5 },
                                       { " Bitcrush", " Sample And Hold", " Soft Clip", " Hard Clip", " Sine", " Rectify" }),
        makeCase<Gapped> ("Gapped", { "First", "Third", "Last" }, { 0, 2, 63 }, { " First", " Third", " Last" }),
        makeCase<inner::Unscoped> ("UnscopedInAnonymousNamespace",
                                   { "SampleAndHold", "Up" },
                                   { 0, 1 },
                                   { " Sample And Hold", " Up" })),
    [] (const auto& info) { return std::string (info.param.label); });

TEST (ParameterIdNameTables, EntriesCarryValueLengthAndNullTerminatedName)
{
    // A generic lambda, since the two tables are keyed by different enums.
    const auto check = [] (const auto& table)
    {
        for (std::size_t i = 0; i < table.size(); ++i)
        {
            const auto& entry = table[i];
            // An entry's position must equal its id, so a table can be indexed by the id's value.
            EXPECT_EQ ((std::size_t) entry.id, i);
            // Equal lengths show that the terminator comes right after the name, so the pointer
            // works as a C string as well as together with its length.
            EXPECT_EQ (std::strlen (entry.name), entry.length);
            // decay_t removes any const from the type of id, so that EnumNames is looked up for
            // the enum itself.
            EXPECT_EQ (std::string_view (entry.name), nrl::EnumNames<std::decay_t<decltype (entry.id)>>::nameOf (entry.id));
        }
    };

    check (nrl::MonoModulators::IdNames);
    check (nrl::PolyModulators::IdNames);
    // Fixed entries anchor the tables to literal names, as the loop alone only compares them with
    // EnumNames and would also pass for an empty table.
    EXPECT_STREQ (nrl::MonoModulators::IdNames[9].name, "Lfo6");
    EXPECT_STREQ (nrl::PolyModulators::IdNames[3].name, "VectorSpace2Y");
}

TEST (ParameterIdNameTables, ValueWithoutEnumeratorHasNoName)
{
    // 8 is one past the last enumerator, Warp at 7, while 1 in Gapped lies between two
    // enumerators. Both must give an empty name, not that of a neighbour.
    EXPECT_TRUE (nrl::EnumNames<nrl::Transform::Type>::nameOf ((nrl::Transform::Type) 8).empty());
    EXPECT_TRUE (nrl::EnumNames<Gapped>::nameOf ((Gapped) 1).empty());
    EXPECT_EQ (nrl::EnumNames<Gapped>::nameOf (Gapped::Last), "Last");
}

} // namespace
