/*
 * Checks how a parameter id of name, class and assignment is joined into an identifier, split
 * again, validated and shown to the user. Joining skips empty pieces whereas splitting keeps them,
 * so the two are inverse only for ids without a gap in the middle.
 */
#include <gtest/gtest.h>

#include "parameters/ParameterId.h"

namespace
{
// Serves both directions: the composing test goes from the three pieces to the identifier, the
// parsing test from the identifier to the pieces.
struct ComposeCase
{
    const char* name;
    const char* modClass;
    const char* assignment;
    const char* identifier;
};

TEST (ParameterIdCompose, JoinsNonEmptyPiecesWithUnderscores)
{
    // An empty piece leaves no doubled underscore: Mix with only an assignment becomes
    // Mix_VectorSpace1X. Split again, that text would yield VectorSpace1X as the class.
    const ComposeCase cases[] = {
        { "Frequency", "Lfo1", "", "Frequency_Lfo1" },
        { "Frequency", "Lfo1", "Macro2", "Frequency_Lfo1_Macro2" },
        { "VoiceCount", "", "", "VoiceCount" },
        { "Mix", "", "VectorSpace1X", "Mix_VectorSpace1X" },
        { "DelayMix0", "Effect", "VectorSpace3Y", "DelayMix0_Effect_VectorSpace3Y" },
        { "Y", "VectorSpace2Transform1", "Lfo6", "Y_VectorSpace2Transform1_Lfo6" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (nrl::ParameterId (c.name, c.modClass, c.assignment).toIdentifier().toString(), c.identifier) << c.identifier;
}

TEST (ParameterIdCompose, AllEmptyGivesTheNullIdentifier)
{
    EXPECT_FALSE (nrl::ParameterId().toIdentifier().isValid());
}

TEST (ParameterIdCompose, WithModAssignmentKeepsNameAndClass)
{
    const nrl::ParameterId x ("X", "VectorSpace1Transform2");
    // Returns a new id and leaves x as it was, which the last expectation confirms.
    const auto amount = x.withModAssignment ("Macro4");

    EXPECT_EQ (amount.toIdentifier().toString(), "X_VectorSpace1Transform2_Macro4");
    EXPECT_TRUE (amount.isAssignment());
    EXPECT_FALSE (x.isAssignment());
}

TEST (ParameterIdParse, SplitsAtEveryUnderscore)
{
    // Empty pieces keep their place, so a__b has an empty class and b as assignment. Whatever
    // follows the third piece is dropped: a_b_c_d_e yields a, b and c.
    const ComposeCase cases[] = {
        { "AllpassCutoff0", "Effect", "VectorSpace1X", "AllpassCutoff0_Effect_VectorSpace1X" },
        { "", "", "", "" },
        { "a", "", "b", "a__b" },
        { "Macro", "2", "", "Macro_2" },
        { "VoiceCount", "", "", "VoiceCount" },
        { "a", "b", "c", "a_b_c_d_e" },
        { "", "", "", "__" },
        { "", "x", "", "_x" },
        { "a", "", "", "a_" },
    };

    for (const auto& c : cases)
    {
        const auto id = nrl::ParameterId::fromString (c.identifier);
        EXPECT_EQ (id.name, c.name) << c.identifier;
        EXPECT_EQ (id.modClass, c.modClass) << c.identifier;
        EXPECT_EQ (id.modAssignment, c.assignment) << c.identifier;
    }
}

TEST (ParameterIdParse, ComposedIdentifiersParseBack)
{
    // Each id has a name and a class, so no piece moves to another place on the way back.
    const nrl::ParameterId ids[] = {
        { "Frequency", "Lfo1", "Lfo1" },
        { "Type", "VectorSpace3Transform1", "" },
        { "DiffuserDelayTime2", "Effect", "VectorSpace2X" },
    };

    for (const auto& id : ids)
    {
        const auto parsed = nrl::ParameterId::fromString (id.toIdentifier().toString());
        EXPECT_EQ (parsed.toIdentifier(), id.toIdentifier());
        EXPECT_EQ (parsed.modAssignment, id.modAssignment);
    }
}

// An assignment equal to the class would be a modulator acting on itself, and that makes the id
// invalid. A missing assignment is fine, a missing name or class is not.
TEST (ParameterIdValidity, NeedsNameAndClassDistinctFromAssignment)
{
    const struct
    {
        nrl::ParameterId id;
        bool valid;
    } cases[] = {
        { { "X" }, false },
        { { "X", "Lfo1" }, true },
        { { "X", "Lfo1", "Lfo1" }, false },
        { { "X", "Lfo1", "Lfo2" }, true },
        { { "", "Lfo1" }, false },
        { { "Frequency", "Lfo1", "Macro1" }, true },
    };

    for (const auto& c : cases)
        EXPECT_EQ (c.id.isValid(), c.valid) << c.id.toIdentifier().toString();
}

TEST (ParameterIdDisplay, SeparatesWordsAndDigits)
{
    // Capitals and digits each get a space in front, so Lfo12 becomes Lfo 1 2. An underscore turns
    // into a space too, which gives A_B two spaces but A_b one. Spaces at either end are removed,
    // so two underscores alone give an empty text.
    const std::pair<const char*, const char*> cases[] = {
        { "DelayTime0", "Delay Time 0" },
        { "VectorSpace1Transform2", "Vector Space 1 Transform 2" },
        { "Lfo12", "Lfo 1 2" },
        { "A_b", "A b" },
        { "__", "" },
        { "Frequency", "Frequency" },
        { "", "" },
        { "_X_", "X" },
        { "A_B", "A  B" },
    };

    for (const auto& [text, display] : cases)
        EXPECT_EQ (nrl::ParameterId::toDisplayString (text), display) << text;
}

TEST (ParameterIdDisplay, DisplaysEachPiece)
{
    const nrl::ParameterId id ("DelayTime0", "Effect", "VectorSpace1X");

    EXPECT_EQ (id.getDisplayName(), "Delay Time 0");
    EXPECT_EQ (id.getDisplayModClass(), "Effect");
    EXPECT_EQ (id.getDisplayModAssignment(), "Vector Space 1 X");
}

TEST (ParameterIdDisplay, WalksByCodePoint)
{
    // The first letter takes two bytes in UTF-8. It must come through whole, and the X at the end
    // must still get its space.
    const auto text = juce::String (juce::CharPointer_UTF8 ("\xc3\x84nderungX"));
    EXPECT_EQ (nrl::ParameterId::toDisplayString (text), juce::String (juce::CharPointer_UTF8 ("\xc3\x84nderung X")));
}

} // namespace
