/*
 * Checks how the parameter model mirrors the parameters: each value is a property of one tree, and
 * a parameter that belongs to a class also has a child node from which ParameterModel lists its
 * modulation amounts. The nodes exist before any tick, while the values arrive with the first one
 * and afterwards only when they change.
 */
#include <gtest/gtest.h>

#include "models/parameters/ParameterModel.h"
#include "support/FakeComponentData.h"

namespace
{
using nrltest::FakeComponentData;

// Turns identifiers into strings so that whole lists can be compared with the literal ones in the
// cases.
std::vector<juce::String> texts (const std::vector<juce::Identifier>& ids)
{
    std::vector<juce::String> result;

    for (const auto& id : ids)
        result.push_back (id.toString());

    return result;
}

TEST (PluginParametersModel, ModulatableParametersListTheirAmountsInIdentifierOrder)
{
    FakeComponentData data;

    const struct
    {
        const char* id;
        std::vector<juce::String> amounts;
    } cases[] = {
        { "DelayTime0_Effect",
          { "DelayTime0_Effect_VectorSpace1X", "DelayTime0_Effect_VectorSpace1Y", "DelayTime0_Effect_VectorSpace2X",
            "DelayTime0_Effect_VectorSpace2Y", "DelayTime0_Effect_VectorSpace3X", "DelayTime0_Effect_VectorSpace3Y" } },
        // An LFO's amount on itself is polled but belongs to nobody.
        { "Frequency_Lfo1",
          { "Frequency_Lfo1_Lfo2", "Frequency_Lfo1_Lfo3", "Frequency_Lfo1_Lfo4", "Frequency_Lfo1_Lfo5",
            "Frequency_Lfo1_Lfo6", "Frequency_Lfo1_Macro1", "Frequency_Lfo1_Macro2", "Frequency_Lfo1_Macro3",
            "Frequency_Lfo1_Macro4" } },
        { "Enable_Lfo1", {} },
        { "Macro_1", {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.id);
        const auto node = data.getParameterModel().getChildWithName (c.id);
        ASSERT_TRUE (node.isValid());
        // Compares the order too: the LFOs come before the macros because the identifiers are
        // sorted. An empty list is right for Enable_Lfo1 and Macro_1, which have a node but no
        // amounts.
        EXPECT_EQ (texts (nrl::ParameterModel (data, c.id).getModulatorAssignmentParameters()), c.amounts);
    }
}

TEST (PluginParametersModel, ParametersWithoutClassGetOnlyTheirValue)
{
    FakeComponentData data;
    data.tick();
    const auto tree = data.getParameterModel();

    for (const auto* id : { "Bypass", "VoiceCount", "ProcessorType1", "Frequency_Lfo1_Lfo1" })
    {
        SCOPED_TRACE (id);
        // The value is a property of the root, so it is there even though the parameter has no
        // node.
        EXPECT_FALSE (tree.getChildWithName (id).isValid());
        EXPECT_TRUE (tree.hasProperty (id));
        EXPECT_TRUE (nrl::ParameterModel (data, id).getModulatorAssignmentParameters().empty());
    }

    // No node at all for an identifier nobody has.
    EXPECT_TRUE (nrl::ParameterModel (data, "NoSuch_Parameter").getModulatorAssignmentParameters().empty());
}

TEST (PluginParametersModel, EveryParameterIsWrittenAtTheFirstTickAndThenOnlyOnChange)
{
    FakeComponentData data;
    auto tree = data.getParameterModel();
    EXPECT_EQ (tree.getNumProperties(), 0);

    int writes = 0;
    // Counts each property written, including a second write to the same one, which the number of
    // properties alone would not show.
    struct Counter : juce::ValueTree::Listener
    {
        explicit Counter (int& n) : count (n) {}
        void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override { ++count; }
        int& count;
    } counter (writes);
    // Listeners belong to this ValueTree object and not to the data it shares, so tree has to live
    // for as long as the counting goes on.
    tree.addListener (&counter);

    data.tick();
    EXPECT_EQ (tree.getNumProperties(), (int) data.getParameterIds().size());
    EXPECT_EQ (writes, (int) data.getParameterIds().size());

    writes = 0;
    data.tick();
    EXPECT_EQ (writes, 0);

    data.setParameter ("Macro_1", 0.25f);
    // The change arrives through setParameter itself, and as one write: the other parameters are
    // not written again.
    EXPECT_EQ (writes, 1);
    EXPECT_DOUBLE_EQ ((double) tree.getProperty ("Macro_1"), 0.25);

    tree.removeListener (&counter);
}

} // namespace
