// Writes the starter preset, resources/StarterPreset.nimbrel: every parameter
// of the plug-in at its starter value, in the processor's own state format,
// less the chain's Mix, which a preset leaves as it is.
//
//   cmake --build build/release --target nimbrel_make_starter_preset
//   build/release/tools/nimbrel_make_starter_preset resources/StarterPreset.nimbrel
//
// Every parameter must match a rule below and every rule a parameter, so a
// parameter added or renamed later stops this tool until its value is chosen.

#include "dsp/NimBrelProcessor.h"
#include "plugin/PluginProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <iostream>

namespace
{
struct StarterValue
{
    /** An identifier, or a pattern with * and ? (juce::String::matchesWildcard). */
    const char* identifier;
    /** The normalised value. */
    float value;
};

// The first rule that matches gives the value, so exceptions come before the
// patterns they refine.
const StarterValue starterValues[] = {
    { "VoiceCount", 0.2f },
    { "Bypass", 0.0f },
    { "ProcessorType1", 0.833333f }, // Distortion
    { "ProcessorType2", 0.166667f }, // Allpass
    { "ProcessorType3", 0.5f }, // Delay

    { "Macro_1", 0.226516f },
    { "Macro_2", 1.0f },
    { "Macro_3", 0.5f },
    { "Macro_4", 0.5f },

    { "Shape_Lfo1", 0.8f }, // Saw
    { "Enable_Lfo?", 1.0f },
    { "Shape_Lfo?", 0.0f }, // Sine
    { "SyncType_Lfo?", 0.0f }, // Free
    { "Frequency_Lfo?", 0.5f },
    { "Scale_Lfo?", 1.0f },

    { "Shape_VectorSpace1", 0.0f }, // Circle
    { "Shape_VectorSpace2", 0.166667f }, // Horizontal
    { "Shape_VectorSpace3", 0.0f },
    { "Enable_VectorSpace?Transform?", 1.0f },
    { "Type_VectorSpace1Transform1", 0.428571f }, // Rotate
    { "Type_VectorSpace1Transform2", 0.285714f }, // Scale
    { "Type_VectorSpace2Transform1", 0.142857f }, // Translate
    { "Type_VectorSpace3Transform1", 0.428571f }, // Rotate
    { "Type_VectorSpace?Transform?", 0.0f }, // None
    { "X_VectorSpace1Transform2", 0.75f },
    { "Y_VectorSpace1Transform2", 0.75f },
    { "X_VectorSpace?Transform?", 0.5f },
    { "Y_VectorSpace?Transform?", 0.5f },

    { "AllpassCutoff0_Effect", 1.0f },
    { "AllpassCutoff1_Effect", 0.5f },
    { "AllpassCutoff2_Effect", 1.0f },
    { "AllpassOrder0_Effect", 0.0f },
    { "AllpassOrder1_Effect", 1.0f },
    { "AllpassOrder2_Effect", 0.0f },
    { "BalanceGain?_Effect", 0.8f },
    { "BalancePan?_Effect", 0.5f },
    { "DelayFeedback0_Effect", 0.5f },
    { "DelayFeedback1_Effect", 0.5f },
    { "DelayFeedback2_Effect", 0.708703f },
    { "DelayMix0_Effect", 0.5f },
    { "DelayMix1_Effect", 0.5f },
    { "DelayMix2_Effect", 0.267969f },
    { "DelayTime0_Effect", 0.5f },
    { "DelayTime1_Effect", 0.5f },
    { "DelayTime2_Effect", 0.6f },
    { "DiffuserDelayTime?_Effect", 0.5f },
    { "DiffuserFeedback?_Effect", 0.5f },
    { "DiffuserMix?_Effect", 0.5f },
    { "DistortionAmount0_Effect", 0.932719f },
    { "DistortionAmount1_Effect", 0.5f },
    { "DistortionAmount2_Effect", 0.5f },
    { "DistortionMix0_Effect", 0.612594f },
    { "DistortionMix1_Effect", 0.5f },
    { "DistortionMix2_Effect", 0.5f },
    { "DistortionType?_Effect", 0.0f },
    { "FilterCutoff?_Effect", 1.0f },
    { "FilterOrder?_Effect", 0.0f },
    { "FilterType?_Effect", 0.0f },

    // The modulation amounts that modulate; 0.5 is an amount of 0.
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
    { "*_*_*", 0.5f },
};

int fail (const juce::String& message)
{
    std::cerr << message << std::endl;
    return 1;
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 2)
        return fail ("usage: nimbrel_make_starter_preset <output file>");

    juce::ScopedJuceInitialiser_GUI juce;
    NimbrelAudioProcessor processor;

    std::vector<int> uses (std::size (starterValues), 0);
    juce::StringArray unmatched;
    auto count = 0;

    for (const auto& identifier : processor.getParameterIdList())
    {
        if (identifier == nrl::NimBrelProcessor::Mix)
            continue;

        const auto text = identifier.toString();
        const auto rule = std::find_if (std::begin (starterValues), std::end (starterValues),
                                        [&] (const auto& r) { return text.matchesWildcard (r.identifier, false); });

        if (rule == std::end (starterValues))
        {
            unmatched.add (text);
            continue;
        }

        ++uses[(size_t) (rule - std::begin (starterValues))];
        processor.findParameter (identifier)->setValue (rule->value);
        ++count;
    }

    juce::StringArray unused;

    for (size_t i = 0; i < uses.size(); ++i)
        if (uses[i] == 0)
            unused.add (starterValues[i].identifier);

    if (! unmatched.isEmpty() || ! unused.isEmpty())
        return fail ("parameters without a starter value: " + unmatched.joinIntoString (", ")
                     + "\nstarter values without a parameter: " + unused.joinIntoString (", "));

    // The preset must not carry the chain's mix; drop it from what the state
    // writer wrote rather than writing the text any other way.
    auto state = juce::parseXML (processor.createStateText());

    if (state == nullptr)
        return fail ("the state writer wrote no XML");

    for (auto* element : state->getChildWithTagNameIterator ("param"))
    {
        if (element->getStringAttribute ("id") == nrl::NimBrelProcessor::Mix.toString())
        {
            state->removeChildElement (element, true);
            break;
        }
    }

    // The repository keeps text files with LF line ends; a checkout converts
    // them where the platform wants others.
    const auto text = state->toString().replace ("\r\n", "\n");
    const juce::File output (juce::File::getCurrentWorkingDirectory().getChildFile (juce::String (argv[1])));

    if (! output.replaceWithText (text, false, false, "\n"))
        return fail ("cannot write " + output.getFullPathName());

    std::cout << "wrote " << count << " parameters to " << output.getFullPathName() << std::endl;
    return 0;
}
