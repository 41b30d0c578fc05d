/*
 * Checks that a newly constructed plug-in processor starts with the embedded starter preset. A
 * table of identifiers and normalised values is compared with one shared processor, and further
 * tests build their own to check the voice count, the mix and the saved state. The saved state
 * must equal the preset text once the mix element is taken out, so a change to the writer's format
 * or to the preset file shows up here.
 */
#include <gtest/gtest.h>

#include <NimbrelStarterPreset.h>

#include "dsp/NimBrelProcessor.h"
#include "parameters/VoiceParameters.h"
#include "plugin/PluginProcessor.h"

namespace
{
// The size is passed along, so reading does not depend on a terminating zero.
juce::String starterPresetText()
{
    return juce::String::fromUTF8 (NimbrelStarterPreset::StarterPreset_nimbrel,
                                   NimbrelStarterPreset::StarterPreset_nimbrelSize);
}

/** The state writer ends lines with CR LF; the file has the line ends of the
    platform it was checked out on. */
juce::String withLineFeeds (const juce::String& text)
{
    // Applied to both texts before they are compared, so only differences other than line ends
    // remain.
    return text.replace ("\r\n", "\n");
}

// The state block holds XML text, which toString reads as UTF-8.
juce::String savedState (NimbrelAudioProcessor& processor)
{
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    return block.toString();
}

// Values are normalised, from 0 to 1, as getValue reports them. A choice is therefore a fraction,
// such as 3 / 7 for a type.
struct StarterCase
{
    const char* identifier;
    float value;
};

void PrintTo (const StarterCase& c, std::ostream* stream)
{
    *stream << c.identifier;
}

// Values a fresh instance must report, one or more of every family, with the
// exceptions the starter sound is made of.
const StarterCase starterCases[] = {
    { "VoiceCount", 0.2f },
    { "Bypass", 0.0f },
    { "ProcessorType1", 5.0f / 6.0f },
    { "ProcessorType2", 1.0f / 6.0f },
    { "ProcessorType3", 0.5f },
    { "Macro_1", 0.226516f },
    { "Macro_2", 1.0f },
    { "Macro_4", 0.5f },
    { "Enable_Lfo1", 1.0f },
    { "Shape_Lfo1", 0.8f },
    { "Shape_Lfo2", 0.0f },
    { "SyncType_Lfo6", 0.0f },
    { "Frequency_Lfo3", 0.5f },
    { "Scale_Lfo5", 1.0f },
    { "Shape_VectorSpace1", 0.0f },
    { "Shape_VectorSpace2", 0.166667f },
    { "Enable_VectorSpace3Transform4", 1.0f },
    { "Type_VectorSpace1Transform1", 3.0f / 7.0f },
    { "Type_VectorSpace1Transform2", 2.0f / 7.0f },
    { "Type_VectorSpace2Transform1", 1.0f / 7.0f },
    { "Type_VectorSpace3Transform1", 3.0f / 7.0f },
    { "Type_VectorSpace2Transform2", 0.0f },
    { "X_VectorSpace1Transform2", 0.75f },
    { "Y_VectorSpace1Transform2", 0.75f },
    { "Y_VectorSpace3Transform4", 0.5f },
    { "AllpassCutoff1_Effect", 0.5f },
    { "AllpassCutoff2_Effect", 1.0f },
    { "AllpassOrder1_Effect", 1.0f },
    { "BalanceGain0_Effect", 0.8f },
    { "BalancePan2_Effect", 0.5f },
    { "DelayFeedback2_Effect", 0.708703f },
    { "DelayMix2_Effect", 0.267969f },
    { "DelayTime2_Effect", 0.6f },
    { "DiffuserDelayTime1_Effect", 0.5f },
    { "DistortionAmount0_Effect", 0.932719f },
    { "DistortionMix0_Effect", 0.612594f },
    { "DistortionType2_Effect", 0.0f },
    { "FilterCutoff0_Effect", 1.0f },
    { "FilterOrder1_Effect", 0.0f },
    { "FilterType2_Effect", 0.0f },
    { "AllpassCutoff1_Effect_VectorSpace1X", 0.9f },
    { "DelayMix2_Effect_VectorSpace2Y", 0.292953f },
    { "DelayTime2_Effect_VectorSpace3X", 0.6f },
    { "DistortionAmount0_Effect_VectorSpace1Y", 0.54425f },
    { "DistortionMix0_Effect_VectorSpace2Y", 0.75f },
    { "X_VectorSpace1Transform1_Lfo1", 1.0f },
    { "X_VectorSpace1Transform2_Macro1", 0.75f },
    { "X_VectorSpace3Transform1_Lfo1", 1.0f },
    { "Y_VectorSpace1Transform2_Macro1", 0.75f },
    { "Y_VectorSpace2Transform1_Macro2", 1.0f },
    { "Frequency_Lfo1_Lfo1", 0.5f },
    { "X_VectorSpace2Transform3_Macro4", 0.5f },
    { "DelayTime0_Effect_VectorSpace1X", 0.5f },
    { "FilterCutoff2_Effect_VectorSpace3Y", 0.5f },
};

// All cases share one processor, so they may only read from it. A case that changed a parameter
// would affect those run after it.
class StarterPresetValues : public ::testing::TestWithParam<StarterCase>
{
protected:
    // Runs once before the first case, and its counterpart destroys the processor after the last
    // one, before static objects are torn down at exit.
    static void SetUpTestSuite() { processor = std::make_unique<NimbrelAudioProcessor>(); }
    static void TearDownTestSuite() { processor.reset(); }

    static std::unique_ptr<NimbrelAudioProcessor> processor;
};

// The static member needs this definition outside the class. It stays null until the suite is set
// up.
std::unique_ptr<NimbrelAudioProcessor> StarterPresetValues::processor;

TEST_P (StarterPresetValues, AFreshInstanceReportsTheStarterValue)
{
    const auto& c = GetParam();
    // The pointer is owned by the processor. Null means that no parameter has this identifier, and
    // the assert then ends the case.
    auto* parameter = processor->findParameter (c.identifier);
    ASSERT_NE (parameter, nullptr);
    // The table gives some values with six decimals. 0.166667 is off from one sixth by about
    // 3.3e-7, which the tolerance has to cover.
    EXPECT_NEAR (parameter->getValue(), c.value, 1.0e-6f);
}

INSTANTIATE_TEST_SUITE_P (Table, StarterPresetValues, ::testing::ValuesIn (starterCases),
                          [] (const auto& info) { return std::string (info.param.identifier); });

TEST (StarterPresetState, AFreshInstanceRunsFourVoicesAndKeepsTheMixAtItsDefault)
{
    NimbrelAudioProcessor processor;

    auto* voices = processor.findParameter (nrl::VoiceParameters::VoiceCount);
    ASSERT_NE (voices, nullptr);
    // The starter value of 0.2 must come out as four voices both ways, through the text function
    // and through the range.
    EXPECT_EQ (voices->getText (voices->getValue(), 100), "4");
    EXPECT_EQ (voices->getNormalisableRange().convertFrom0to1 (voices->getValue()), 4.0f);

    auto* mix = processor.findParameter (nrl::NimBrelProcessor::Mix);
    ASSERT_NE (mix, nullptr);
    // The preset has no entry for the mix, so loading it must leave the parameter at exactly its
    // default.
    EXPECT_EQ (mix->getValue(), mix->getDefaultValue());
}

TEST (StarterPresetState, SavedStateIsTheStarterPresetWithTheMixAdded)
{
    NimbrelAudioProcessor processor;
    const auto starter = withLineFeeds (starterPresetText());
    const auto saved = withLineFeeds (savedState (processor));

    // The one element the starter preset lacks, at the mix's default.
    auto* mix = processor.findParameter (nrl::NimBrelProcessor::Mix);
    ASSERT_NE (mix, nullptr);
    // Parsing works on the text with plain line feeds, the same text that is searched for the mix
    // line below.
    const auto state = juce::parseXML (saved);
    ASSERT_NE (state, nullptr);
    const auto* mixElement = state->getChildByAttribute ("id", "Mix");
    ASSERT_NE (mixElement, nullptr);
    // Rebuilds the line from the attribute's own text instead of formatting the number anew, so
    // its digits match the saved ones exactly. Indentation and line end have to match too, since
    // the line is searched for as plain text.
    const auto mixLine = "  <param id=\"Mix\" val=\"" + mixElement->getStringAttribute ("val") + "\"/>\n";
    EXPECT_FLOAT_EQ ((float) mixElement->getDoubleAttribute ("val"), mix->getDefaultValue());

    const auto starterState = juce::parseXML (starter);
    ASSERT_NE (starterState, nullptr);
    // The two counts differ by one, the mix element. A parameter added to the plug-in changes the
    // saved count, and both the preset and these numbers then need updating.
    EXPECT_EQ (starterState->getNumChildElements(), 714);
    EXPECT_EQ (state->getNumChildElements(), 715);

    // Byte for byte, line ends aside: the file is what the state writer writes.
    ASSERT_NE (saved.indexOf (mixLine), -1);
    // Replacing removes the line wherever it occurs and would change nothing if it were absent,
    // which the assert above has ruled out.
    EXPECT_EQ (saved.replace (mixLine, ""), starter);
}

} // namespace
