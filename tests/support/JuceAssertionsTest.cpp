#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include "support/JuceAssertions.h"

#include <thread>

namespace
{
// Where assertions are compiled in, each of these reaches the tests' logger,
// from whichever thread, and the scope counts it instead of failing the
// test; a build whose assertions bypass the logger counts none and fails.
TEST (JuceAssertions, AScopeTakesTheAssertionsItExpects)
{
    const juce::NormalisableRange<float> range (0.0f, 10.0f);

    {
        const nrltest::ExpectedJuceAssertions expected ("juce_NormalisableRange.h", 3);
        EXPECT_EQ (range.convertTo0to1 (20.0f), 1.0f);
        EXPECT_EQ (range.convertFrom0to1 (-1.0f), 0.0f);
        std::thread ([&range] { EXPECT_EQ (range.convertFrom0to1 (2.0f), 10.0f); }).join();
    }

    // Outside the scope a value within the range asserts nothing.
    EXPECT_EQ (range.convertTo0to1 (5.0f), 0.5f);
}
} // namespace
