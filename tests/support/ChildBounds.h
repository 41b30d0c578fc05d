#pragma once

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <span>

namespace nrltest
{
/** Expects exactly these children, in the order they were added, at these
    bounds in the parent. */
inline void expectChildBounds (const juce::Component& parent, std::span<const juce::Rectangle<int>> expected)
{
    ASSERT_EQ (parent.getNumChildComponents(), (int) expected.size());

    for (int i = 0; i < (int) expected.size(); ++i)
    {
        const auto bounds = parent.getChildComponent (i)->getBounds();
        EXPECT_EQ (bounds, expected[(std::size_t) i]) << "child " << i << ": " << bounds.toString();
    }
}

} // namespace nrltest
