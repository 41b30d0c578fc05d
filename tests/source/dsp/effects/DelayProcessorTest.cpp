#include <gtest/gtest.h>

#include "dsp/effects/DelayProcessor.h"
#include "support/TestSignals.h"

#include <cmath>

namespace
{
using nrl::DelayProcessor;
using VoiceBuffers = nrl::IEffectProcessor::VoiceBuffers;

/** Runs one voice through the processor in one block and returns it. */
std::vector<float> runVoice (DelayProcessor& processor, std::vector<float> input)
{
    VoiceBuffers voices { std::move (input) };
    processor.process (voices);
    return voices[0];
}

/** A processor whose line 0 has glided to the delay of `time`. */
void settle (DelayProcessor& processor, double sampleRate, float time, float feedback, float mix)
{
    processor.setSampleRate (sampleRate);
    processor.setDelayParameters (0, time, feedback, mix);
    runVoice (processor, std::vector<float> (2048, 0.0f));
}

struct ImpulseCase
{
    double sampleRate;
    float time;
};

class DelayImpulse : public testing::TestWithParam<ImpulseCase>
{
};

// The echo of an impulse sits at 1 + time * 0.049 * rate samples; a
// fractional delay splits it over the two neighbouring samples.
TEST_P (DelayImpulse, EchoArrivesAtTheTimesDelay)
{
    const auto [sampleRate, time] = GetParam();
    DelayProcessor processor;
    settle (processor, sampleRate, time, 0.0f, 1.0f);

    const auto output = runVoice (processor, nrl::test::impulse (8192, 100));

    const auto delay = 1.0 + (double) time * 0.049 * sampleRate;
    const auto whole = (std::size_t) delay;
    const auto fraction = delay - (double) whole;

    for (std::size_t i = 0; i < output.size(); ++i)
    {
        auto expected = 0.0;

        if (i == 100 + whole)
            expected = 1.0 - fraction;
        else if (i == 100 + whole + 1)
            expected = fraction;

        ASSERT_NEAR (output[i], expected, 2.0e-3) << "sample " << i;
    }
}

INSTANTIATE_TEST_SUITE_P (Times,
                          DelayImpulse,
                          testing::Values (ImpulseCase { 48000.0, 0.0f },    // 1 sample
                                           ImpulseCase { 48000.0, 1.0f },    // 2353 samples
                                           ImpulseCase { 96000.0, 1.0f },    // 4705 samples
                                           ImpulseCase { 44100.0, 0.5f },    // 1081.45 samples
                                           ImpulseCase { 22050.0, 0.25f })); // 271.1125 samples

TEST (DelayImpulseExact, WholeDelaysAreBitExactAtFortyEightKilohertz)
{
    for (const auto& [time, delay] : { std::pair { 0.0f, 1 }, std::pair { 1.0f, 2353 } })
    {
        DelayProcessor processor;
        settle (processor, 48000.0, time, 0.0f, 1.0f);
        const auto input = nrl::test::noise (6000);
        const auto output = runVoice (processor, input);

        for (std::size_t i = 0; i < output.size(); ++i)
            ASSERT_EQ (output[i], i >= (std::size_t) delay ? input[i - (std::size_t) delay] : 0.0f)
                << "time " << time << ", sample " << i;
    }
}

class DelayFeedback : public testing::TestWithParam<float>
{
};

// Each echo is the previous one times the feedback, exactly, with silence
// in between.
TEST_P (DelayFeedback, EchoesDecayByTheFeedbackFactor)
{
    const auto feedback = GetParam();
    DelayProcessor processor;
    settle (processor, 48000.0, 1.0f, feedback, 1.0f);

    const std::size_t delay = 2353;
    const auto output = runVoice (processor, nrl::test::impulse (delay * 5 + 10, 0));

    auto expected = 1.0f;

    for (std::size_t i = 0; i < output.size(); ++i)
    {
        if (i > 0 && i % delay == 0)
        {
            ASSERT_EQ (output[i], expected) << "echo " << i / delay;
            expected *= feedback;
        }
        else
        {
            ASSERT_EQ (output[i], 0.0f) << "sample " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P (Factors, DelayFeedback, testing::Values (0.0f, 0.25f, 0.5f, 0.9f, 1.0f));

TEST (DelayMix, MixZeroPassesTheInputWhileTheLineRecords)
{
    DelayProcessor processor;
    settle (processor, 48000.0, 0.2f, 0.5f, 0.0f);
    const auto input = nrl::test::noise (1024);

    EXPECT_EQ (runVoice (processor, input), input);

    // The recorded input (with its feedback) now sounds on its own.
    processor.setDelayParameters (0, 0.2f, 0.5f, 1.0f);
    const auto tail = runVoice (processor, std::vector<float> (1024, 0.0f));
    EXPECT_GT (nrl::test::rms (tail), 0.1);
}

struct GlideCase
{
    std::size_t previousBlock;
    float fromTime;
    float toTime;
};

class DelayGlide : public testing::TestWithParam<GlideCase>
{
};

/** Feeds x[n] = n: the output of a line at delay d is then n - d, so the
    output shows the delay at every sample. */
struct RampFeed
{
    std::vector<float> next (std::size_t length)
    {
        std::vector<float> block (length);

        for (auto& sample : block)
            sample = (float) position++;

        return block;
    }

    std::size_t position = 0;
};

// A new time is reached after as many samples as the previous block had,
// moving a constant step per sample.
TEST_P (DelayGlide, ReachesTheNewTimeWithinOneBlockLength)
{
    const auto [previousBlock, fromTime, toTime] = GetParam();
    const auto delayOf = [] (float time) { return 1.0f + time * 2352.0f; };
    DelayProcessor processor;
    processor.setSampleRate (48000.0);
    processor.setDelayParameters (0, fromTime, 0.0f, 1.0f);

    RampFeed feed;
    runVoice (processor, feed.next (4096));
    runVoice (processor, feed.next (previousBlock));

    processor.setDelayParameters (0, toTime, 0.0f, 1.0f);
    const auto first = feed.position;
    const auto output = runVoice (processor, feed.next (previousBlock * 2));
    const auto delayAt = [&] (std::size_t j) { return (float) (first + j) - output[j]; };

    const auto step = (delayOf (toTime) - delayOf (fromTime)) / (float) previousBlock;

    for (std::size_t j = 0; j + 1 < previousBlock; ++j)
        ASSERT_NEAR (delayAt (j), delayOf (fromTime) + step * (float) (j + 1), 0.05f) << "sample " << j;

    for (auto j = previousBlock; j < output.size(); ++j)
        ASSERT_NEAR (delayAt (j), delayOf (toTime), 0.001f) << "sample " << j;
}

INSTANTIATE_TEST_SUITE_P (Blocks,
                          DelayGlide,
                          testing::Values (GlideCase { 64, 0.0f, 1.0f },
                                           GlideCase { 256, 1.0f, 0.25f },
                                           GlideCase { 1000, 0.5f, 0.6f }));

// Before any block has set the glide's length, it takes 4 ms: 192 samples.
TEST (DelayFirstGlide, TakesFourMilliseconds)
{
    for (const auto& [samples, reached] : { std::pair { 190, false }, std::pair { 193, true } })
    {
        DelayProcessor processor;
        processor.setSampleRate (48000.0);
        processor.setDelayParameters (0, 1.0f, 0.0f, 1.0f);
        runVoice (processor, std::vector<float> ((std::size_t) samples, 0.0f));

        EXPECT_EQ (processor.getLine (0).currentDelay == 2353.0f, reached) << samples << " samples";
    }
}

struct SizeCase
{
    double sampleRate;
    std::size_t size;
};

class DelaySampleRate : public testing::TestWithParam<SizeCase>
{
};

// A rate change resizes the lines to the power of two that holds 50 ms and
// keeps what they held at the start.
TEST_P (DelaySampleRate, LinesHoldFiftyMillisecondsAndKeepTheirContent)
{
    const auto [sampleRate, size] = GetParam();
    DelayProcessor processor;
    settle (processor, 48000.0, 0.5f, 0.5f, 1.0f);
    runVoice (processor, nrl::test::noise (4096));
    const auto before = processor.getLine (0).buffer;
    ASSERT_EQ (before.size(), 4096u);

    processor.setSampleRate (sampleRate);
    const auto& after = processor.getLine (0).buffer;

    ASSERT_EQ (after.size(), size);

    for (std::size_t i = 0; i < std::min (size, before.size()); ++i)
        ASSERT_EQ (after[i], before[i]);

    for (std::size_t i = before.size(); i < size; ++i)
        ASSERT_EQ (after[i], 0.0f);
}

INSTANTIATE_TEST_SUITE_P (Rates,
                          DelaySampleRate,
                          testing::Values (SizeCase { 22050.0, 2048 },
                                           SizeCase { 44100.0, 4096 },
                                           SizeCase { 48000.0, 4096 },
                                           SizeCase { 88200.0, 8192 },
                                           SizeCase { 96000.0, 8192 },
                                           SizeCase { 192000.0, 16384 }));

TEST (DelayInterpolation, IsExactAtTheEndsAndAcrossZero)
{
    struct Case
    {
        float a, b, fraction, expected;
    };

    // Equal neighbours give themselves and a fraction of 0 gives a, both
    // exactly; across zero the midpoint of opposites is exactly 0.
    const Case cases[] = {
        { 0.1f, 0.1f, 0.3f, 0.1f },
        { -0.7f, -0.7f, 0.999f, -0.7f },
        { 0.3f, 1.0e7f, 0.0f, 0.3f },
        { -0.3f, 0.3f, 0.5f, 0.0f },
        { 0.25f, -0.75f, 0.5f, -0.25f },
        { 1.0f, 3.0f, 0.5f, 2.0f },
    };

    for (const auto& c : cases)
        EXPECT_EQ (nrl::DelayLine::interpolate (c.a, c.b, c.fraction), c.expected)
            << c.a << " to " << c.b << " at " << c.fraction;
}

TEST (DelayVoices, EachVoiceHasItsOwnLine)
{
    DelayProcessor processor;
    processor.setSampleRate (48000.0);

    // Whole delays: time k / 16 of 2352 samples is 147 k samples.
    for (std::size_t v = 0; v < 3; ++v)
        processor.setDelayParameters (v, (float) (v + 1) / 16.0f, 0.0f, 1.0f);

    VoiceBuffers voices (3, std::vector<float> (2048, 0.0f));
    processor.process (voices);

    VoiceBuffers impulses (3, nrl::test::impulse (1024, 0));
    processor.process (impulses);

    for (std::size_t v = 0; v < 3; ++v)
    {
        const auto delay = 1 + 147 * (v + 1);
        EXPECT_EQ (impulses[v][delay], 1.0f) << "voice " << v;
        EXPECT_FLOAT_EQ ((float) nrl::test::rms (impulses[v]), 1.0f / std::sqrt (1024.0f));
    }
}

} // namespace
