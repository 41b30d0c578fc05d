/*
 * Checks how kra::ValueTreeCallbacks reacts to property changes on a juce::ValueTree: which
 * callbacks run, in what order and with which value. The parameterised test registers two numbered
 * callbacks on the root of a three-level tree, changes one property on a chosen node and compares
 * the recorded calls. The other tests cover the flag that calls a callback at registration, and
 * callbacks that extend or destroy their owner while a change is being delivered.
 */
#include "GuiTestSupport.h"

namespace
{
const juce::Identifier modelType { "Model" };
const juce::Identifier gain { "gain" };
const juce::Identifier pan { "pan" };

enum class Node
{
    Watched,
    OtherTypeChild,
    SameTypeDescendant
};

struct CallbackCase
{
    // Becomes part of the gtest name, so it must be unique in the suite and hold no spaces or
    // punctuation.
    const char* name;
    Node node;
    juce::Identifier property;
    // (callback number, value) in the order the callbacks ran
    std::vector<std::pair<int, int>> expected;
};

// Root "Model" (gain 1) > child "Other" (gain 7) > grandchild "Model" (gain 9).
class KraGuiValueTreeCallbacks : public testing::TestWithParam<CallbackCase>
{
protected:
    // Builds the tree before the test creates its callbacks, so none of these writes is recorded.
    // The three values differ from each other and from the 5 written later, so a recorded number
    // shows which node it came from.
    KraGuiValueTreeCallbacks()
    {
        root.setProperty (gain, 1, nullptr);
        other.setProperty (gain, 7, nullptr);
        sameType.setProperty (gain, 9, nullptr);
        other.appendChild (sameType, nullptr);
        root.appendChild (other, nullptr);
    }

    // Returns a handle, not a copy of the node: juce::ValueTree objects share their data, so a
    // write through the result reaches the fixture's tree.
    juce::ValueTree nodeFor (Node node)
    {
        switch (node)
        {
            case Node::Watched:            return root;
            case Node::OtherTypeChild:     return other;
            case Node::SameTypeDescendant: return sameType;
        }
        return {};
    }

    juce::ValueTree root { modelType };
    juce::ValueTree other { "Other" };
    juce::ValueTree sameType { modelType };
};

TEST_P (KraGuiValueTreeCallbacks, CallsByTreeTypeInRegistrationOrder)
{
    const auto& c = GetParam();
    std::vector<std::pair<int, int>> calls;

    kra::ValueTreeCallbacks callbacks (root);
    callbacks.addCallback (gain, [&] (juce::var v) { calls.emplace_back (1, (int) v); }, false);
    callbacks.addCallback (gain, [&] (juce::var v) { calls.emplace_back (2, (int) v); }, false);

    // For SameTypeDescendant this turns the grandchild's 9 into 5 while root keeps 1, so both
    // callbacks are expected to receive 1.
    nodeFor (c.node).setProperty (c.property, 5, nullptr);

    EXPECT_EQ (calls, c.expected);
}

INSTANTIATE_TEST_SUITE_P (
    KraGui,
    KraGuiValueTreeCallbacks,
    testing::Values (
        CallbackCase { "WatchedTreeCallsEachInOrder", Node::Watched, gain, { { 1, 5 }, { 2, 5 } } },
        CallbackCase { "OtherTypeChildIsFilteredOut", Node::OtherTypeChild, gain, {} },
        // The descendant's change is heard, but the watched tree's own value is passed.
        CallbackCase { "SameTypeDescendantPassesWatchedValue", Node::SameTypeDescendant, gain, { { 1, 1 }, { 2, 1 } } },
        CallbackCase { "PropertyWithoutCallbacks", Node::Watched, pan, {} }),
    [] (const auto& info) { return std::string (info.param.name); });

TEST (KraGuiValueTreeCallbacksNow, CallNowPassesCurrentOrVoidValue)
{
    juce::ValueTree tree (modelType);
    tree.setProperty (gain, 0.25, nullptr);

    kra::ValueTreeCallbacks callbacks (tree);
    std::vector<juce::var> received;
    // The flag true asks for a call at once: gain yields 0.25 and the absent pan a void value. The
    // third registration passes false, so the count stays at two.
    callbacks.addCallback (gain, [&] (juce::var v) { received.push_back (v); }, true);
    callbacks.addCallback (pan, [&] (juce::var v) { received.push_back (v); }, true);
    callbacks.addCallback (pan, [&] (juce::var v) { received.push_back (v); }, false);

    ASSERT_EQ (received.size(), 2u);
    EXPECT_EQ ((double) received[0], 0.25);
    EXPECT_TRUE (received[1].isVoid());

    // Setting a property to the value it has is no change and calls nothing.
    tree.setProperty (gain, 0.25, nullptr);
    EXPECT_EQ (received.size(), 2u);
}

TEST (KraGuiValueTreeCallbacksLife, CallbackMayDestroyOrExtendItsOwner)
{
    juce::ValueTree tree (modelType);
    auto callbacks = std::make_unique<kra::ValueTreeCallbacks> (tree);
    std::vector<int> calls;

    callbacks->addCallback (gain, [&] (juce::var) {
        calls.push_back (1);
        // Appending to the list that is running must not move this function.
        callbacks->addCallback (gain, [&] (juce::var) { calls.push_back (3); }, false);
    }, false);
    callbacks->addCallback (gain, [&] (juce::var) {
        calls.push_back (2);
        callbacks.reset();
    }, false);

    tree.setProperty (gain, 1, nullptr);
    // No 3 appears: the callback added during this change does not run in it, and the owner is
    // gone before the next one.
    EXPECT_EQ (calls, (std::vector<int> { 1, 2 }));
    EXPECT_EQ (callbacks, nullptr);

    // Gone means unregistered: a later change reaches nothing.
    tree.setProperty (gain, 2, nullptr);
    EXPECT_EQ (calls.size(), 2u);
}

} // namespace
