/*
 * Feeds a constant, far too loud level through the processor at several channel counts, and tells
 * from the leading zeros and the peak whether the limiter ran.
 */
#include <gtest/gtest.h>

#include "plugin/PluginProcessor.h"

namespace
{
struct LayoutCase
{
    int channels;
    bool limited;
};

class SafetyLimiterInProcessor : public testing::TestWithParam<LayoutCase>
{
};

// Only a host buffer of exactly two channels passes the limiter: its output
// starts with the lookahead's silence and never exceeds +6 dBFS.
TEST_P (SafetyLimiterInProcessor, RunsOverStereoBuffersOnly)
{
    const auto [channels, limited] = GetParam();
    NimbrelAudioProcessor processor;
    processor.prepareToPlay (48000.0, 512);

    juce::AudioBuffer<float> buffer (channels, 512);
    juce::MidiBuffer midi;
    auto silentFrames = 0;
    auto peak = 0.0f;

    for (int block = 0; block < 8; ++block)
    {
        // Refilled for each block because processBlock writes its output into the same buffer; 4.0
        // is about +12 dBFS, well over the ceiling.
        for (int c = 0; c < channels; ++c)
            juce::FloatVectorOperations::fill (buffer.getWritePointer (c), 4.0f, buffer.getNumSamples());

        processor.processBlock (buffer, midi);

        for (int n = 0; n < buffer.getNumSamples(); ++n)
        {
            // The input is never zero, so zeros in the first block can only come from a delayed
            // output.
            if (block == 0 && buffer.getSample (0, n) == 0.0f)
                ++silentFrames;

            for (int c = 0; c < channels; ++c)
                peak = std::max (peak, std::abs (buffer.getSample (c, n)));
        }
    }

    if (limited)
    {
        EXPECT_EQ (silentFrames, 479);
        // The ceiling is 10^(6/20), or +6 dB as a linear gain.
        EXPECT_LE (peak, 1.9952623f);
    }
    else
    {
        EXPECT_EQ (silentFrames, 0);
    }
}

INSTANTIATE_TEST_SUITE_P (SafetyLimiter, SafetyLimiterInProcessor, testing::Values (LayoutCase { 1, false }, LayoutCase { 2, true }, LayoutCase { 6, false }));

} // namespace
