/*
 * Checks the text a slider label shows: a short name taken from the parameter id, then the current
 * value. Apart from the name test, the tests build a FakeComponentData, set normalised values on
 * it and read getText() from a label constructed on that same data. Some labels are built after
 * the values are set and others live through later changes, so both the initial text and its
 * refresh are covered. Expected values come from the parameter itself, or from fixed strings where
 * the label formats the value in its own way.
 */
#include <gtest/gtest.h>

#include "gui/controls/sliders/SliderLabel.h"
#include "support/FakeComponentData.h"

namespace
{
using nrl::SliderLabel;
using nrltest::FakeComponentData;

// The name kept is the last capitalised word ahead of the slot digit: "DiffuserDelayTime0_Effect"
// gives "Time", the same as "DelayTime0_Effect".
TEST (SliderLabel, EffectLabelsDropTheEffectSlotAndDigits)
{
    const struct
    {
        const char* id;
        const char* name;
    } cases[] = {
        { "DelayTime0_Effect", "Time" },
        { "FilterCutoff1_Effect", "Cutoff" },
        { "DistortionAmount2_Effect", "Amount" },
        { "DiffuserDelayTime0_Effect", "Time" },
        { "BalanceGain1_Effect", "Gain" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (SliderLabel::getDisplayName (nrl::ParameterId::fromString (c.id)), c.name) << c.id;
}

TEST (SliderLabel, ShowsNameAndTheParametersOwnValueText)
{
    FakeComponentData data;
    data.tick();

    const struct
    {
        const char* id;
        bool asEffect;
        // An empty prefix skips the exact comparison below; such a label must still end with ": "
        // and the parameter's value text.
        const char* prefix;
    } cases[] = {
        { "Mix", false, "Mix: " },
        { "Macro_1", false, "M1: " },
        { "VoiceCount", false, "" },
        { "DistortionType1_Effect", true, "" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.id);
        auto* parameter = data.getParameter (c.id);
        ASSERT_NE (parameter, nullptr);

        // The type of the id selects the SliderLabel constructor, so effect parameters have to go
        // in as a ParameterId and the others as a juce::Identifier.
        const auto make = [&]
        {
            return c.asEffect ? std::make_unique<SliderLabel> (data, nrl::ParameterId::fromString (c.id))
                              : std::make_unique<SliderLabel> (data, juce::Identifier (c.id));
        };
        const auto label = make();
        // A lambda rather than a stored string, because the value changes twice below and the text
        // has to be asked for again each time.
        const auto expected = [&] { return parameter->getText (parameter->getValue(), 100); };

        if (*c.prefix != 0)
        {
            EXPECT_EQ (label->getText(), c.prefix + expected());
        }

        // Follows the value through the parameters model's next tick.
        data.setParameter (c.id, 0.0f);
        EXPECT_TRUE (label->getText().endsWith (": " + expected())) << label->getText();
        data.setParameter (c.id, 1.0f);
        EXPECT_TRUE (label->getText().endsWith (": " + expected())) << label->getText();
    }

    data.setParameter ("Mix", 1.0f);
    EXPECT_EQ (SliderLabel (data, juce::Identifier ("Mix")).getText(), "Mix: 100%");
    data.setParameter ("DistortionType1_Effect", 0.0f);
    EXPECT_TRUE (SliderLabel (data, nrl::ParameterId::fromString ("DistortionType1_Effect")).getText().startsWith ("Type: "));
}

TEST (SliderLabel, LfoFrequencyReadsInHertzOrAsANoteLength)
{
    // The free range is not linear, as 0.5 reads 0.50hz and 1 reads 5.00hz. When synced, the value
    // times 9 becomes an index: Standard lands on even ones, Triplet on odd ones, so 9 drops to 8
    // for 1/8 but stays 9 for 1/12.
    const struct
    {
        float syncType; // normalised: Free 0, Standard 0.5, Triplet 1
        float frequency;
        const char* text;
    } cases[] = {
        { 0.0f, 0.0f, "Frequency: 0.00hz" },
        { 0.0f, 0.5f, "Frequency: 0.50hz" },
        { 0.0f, 1.0f, "Frequency: 5.00hz" },
        { 0.5f, 1.0f, "Frequency: 1/8" },  // index 9 made even
        { 0.5f, 0.0f, "Frequency: 2/1" },
        { 1.0f, 0.0f, "Frequency: 4/3" },  // index 0 made odd
        { 1.0f, 1.0f, "Frequency: 1/12" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.text);
        FakeComponentData data;
        data.setParameter ("SyncType_Lfo1", c.syncType);
        data.setParameter ("Frequency_Lfo1", c.frequency);

        const SliderLabel label (data, juce::Identifier ("Frequency_Lfo1"));
        EXPECT_EQ (label.getText(), c.text);
    }
}

TEST (SliderLabel, SwitchingToSyncTurnsHertzIntoANoteLengthWithoutMovingTheRate)
{
    FakeComponentData data;
    data.setParameter ("SyncType_Lfo3", 0.0f);
    data.setParameter ("Frequency_Lfo3", 0.5f);
    const SliderLabel label (data, juce::Identifier ("Frequency_Lfo3"));
    EXPECT_EQ (label.getText(), "Frequency: 0.50hz");

    // Changes the sync type alone; the frequency label has to listen to that parameter too, or it
    // would go on showing hertz.
    data.setParameter ("SyncType_Lfo3", 0.5f);
    // 0.5 x 9 truncated is 4: a half note.
    EXPECT_EQ (label.getText(), "Frequency: 1/2");
    EXPECT_FLOAT_EQ (data.getParameter ("Frequency_Lfo3")->getValue(), 0.5f);

    data.setParameter ("SyncType_Lfo3", 0.0f);
    EXPECT_EQ (label.getText(), "Frequency: 0.50hz");
}

TEST (SliderLabel, WithoutAParameterItStaysEmpty)
{
    FakeComponentData data;
    const SliderLabel label (data, juce::Identifier ("NoSuch_Parameter"));
    // An update of the model after construction must not fill in a text either.
    data.tick();
    EXPECT_TRUE (label.getText().isEmpty());
}

} // namespace
