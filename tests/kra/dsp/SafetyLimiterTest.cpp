/*
 * Checks a stereo look-ahead limiter by what it does to whole signals: quiet material must come
 * out as a bit-exact delayed copy, loud material must be turned down by its RMS level, and no
 * checked output may pass the ceiling. Signals are built as Stereo pairs and sent through limit(),
 * which cuts them into irregular blocks, then compared with the input shifted by the delay. Other
 * tests cover NaN, infinite and huge samples, lone peaks, window sizes at several rates and the
 * state before prepare. Apart from that last case, prepare must come before processing.
 */
#include <gtest/gtest.h>

#include "FilterTestSupport.h"

using kra::dsp::SafetyLimiter;

namespace
{
// Linear gain of +6 dB, 10^(6/20).
constexpr float ceiling = 1.9952623f;

struct Stereo
{
    std::vector<float> left, right;
};

Stereo stereo (std::vector<float> both)
{
    return { both, both };
}

Stereo concatenate (std::initializer_list<Stereo> parts)
{
    Stereo result;

    for (const auto& part : parts)
    {
        result.left.insert (result.left.end(), part.left.begin(), part.left.end());
        result.right.insert (result.right.end(), part.right.begin(), part.right.end());
    }

    return result;
}

/** Runs the signal through the limiter in blocks of varying size, as hosts
    deliver them. */
Stereo limit (SafetyLimiter& limiter, Stereo signal, int seed = 7)
{
    // A fixed seed gives the same sequence of block sizes on every run.
    juce::Random random (seed);

    for (size_t start = 0; start < signal.left.size();)
    {
        // Blocks are 1 to 700 samples long, with the last one cut to fit. A block is never empty,
        // so the loop always advances. The signal was taken by value, which leaves the caller's
        // input intact for comparison.
        const auto blockSize = std::min (signal.left.size() - start, static_cast<size_t> (1 + random.nextInt (700)));
        limiter.process (signal.left.data() + start, signal.right.data() + start, static_cast<int> (blockSize));
        start += blockSize;
    }

    return signal;
}

// The range [from, to) must not be empty, since its length is the divisor.
double rms (const std::vector<float>& signal, size_t from, size_t to)
{
    auto sum = 0.0;

    for (size_t n = from; n < to; ++n)
        sum += static_cast<double> (signal[n]) * signal[n];

    return std::sqrt (sum / static_cast<double> (to - from));
}

/** Expects output[n] == input[n - delay] bit for bit over [from, to). */
void expectDelayedCopy (const std::vector<float>& output, const std::vector<float>& input, size_t delay, size_t from, size_t to)
{
    // Starting no earlier than `delay` keeps the unsigned n - delay from wrapping around.
    for (size_t n = std::max (from, delay); n < to; ++n)
        ASSERT_EQ (output[n], input[n - delay]) << "sample " << n;
}

// The delay is 10 ms of samples less one: 441 - 1 = 440 at 44100 Hz and 480 - 1 = 479 at 48 kHz.
struct RateCase
{
    double sampleRate;
    size_t delay;
};

class SafetyLimiterDelay : public testing::TestWithParam<RateCase>
{
};

TEST_P (SafetyLimiterDelay, QuietSignalPassesDelayedByTheLookaheadLessOneSample)
{
    const auto [sampleRate, delay] = GetParam();
    SafetyLimiter limiter;
    limiter.prepare (sampleRate);

    const auto length = static_cast<size_t> (sampleRate / 2);
    // Different seeds for left and right, so that swapped or mixed channels would show up.
    const Stereo input { filter_test::noise (length, 0.1f, 1), filter_test::noise (length, 0.1f, 2) };
    const auto output = limit (limiter, input);

    // Until the first input sample has come through the delay, the output must be exact silence.
    for (size_t n = 0; n < delay; ++n)
        ASSERT_EQ (output.left[n], 0.0f) << n;

    expectDelayedCopy (output.left, input.left, delay, 0, length);
    expectDelayedCopy (output.right, input.right, delay, 0, length);
}

INSTANTIATE_TEST_SUITE_P (SafetyLimiter, SafetyLimiterDelay, testing::Values (RateCase { 44100.0, 440 }, RateCase { 48000.0, 479 }, RateCase { 96000.0, 959 }, RateCase { 192000.0, 1919 }));

class SafetyLimiterLevel : public testing::Test
{
protected:
    static constexpr double sampleRate = 48000.0;
    static constexpr size_t delay = 479;

    void SetUp() override { limiter.prepare (sampleRate); }

    // Takes an RMS level; a sine's peak is sqrt(2) times that. A level of 2.0 therefore peaks at
    // 2.83, above the ceiling, while 0.5 peaks at 0.71.
    static std::vector<float> tone (float rmsLevel, size_t length)
    {
        return filter_test::sine (1000.0, sampleRate, length, rmsLevel * std::sqrt (2.0f));
    }

    // GoogleTest creates a new fixture for each test, so every test starts with a newly prepared
    // limiter.
    SafetyLimiter limiter;
};

TEST_F (SafetyLimiterLevel, SineAtMinusSixDecibelsPassesUnscaled)
{
    const auto input = stereo (tone (0.5f, 48000));
    const auto output = limit (limiter, input);
    expectDelayedCopy (output.left, input.left, delay, 0, 48000);
    expectDelayedCopy (output.right, input.right, delay, 0, 48000);
}

// Once the 60 ms window is full of a +6 dBFS sine, the output sits at about
// 0 dBFS; when the level drops back, the delayed signal passes unscaled.
TEST_F (SafetyLimiterLevel, SineAtPlusSixDecibelsIsBroughtToAboutZeroDecibels)
{
    const auto input = concatenate ({ stereo (tone (2.0f, 24000)), stereo (tone (0.1f, 24000)) });
    const auto output = limit (limiter, input);

    // Skips the delay plus 100 ms, longer than the 60 ms window, so the window holds nothing but
    // the loud sine from here on.
    const auto settled = delay + 4800;
    EXPECT_NEAR (filter_test::decibels (rms (output.left, settled, 24000)), 0.0, 0.1);
    EXPECT_NEAR (filter_test::decibels (rms (output.right, settled, 24000)), 0.0, 0.1);
    EXPECT_LE (filter_test::peak (output.left), ceiling);

    // By 100 ms after the drop, the loud part has left both the 479-sample delay and the window of
    // 2880 samples, so the gain must be back at exactly one.
    expectDelayedCopy (output.left, input.left, delay, 24000 + 4800, 48000);
    expectDelayedCopy (output.right, input.right, delay, 24000 + 4800, 48000);
}

TEST_F (SafetyLimiterLevel, BlockSizesDoNotChangeTheResult)
{
    const Stereo input { filter_test::noise (48000, 3.0f, 3), filter_test::noise (48000, 3.0f, 4) };
    // A second limiter takes all 48000 samples in a single call. Exact equality requires the
    // rhythm of the RMS refresh and all other state to carry across block borders instead of
    // restarting with each call.
    const auto oneBlock = [&] {
        SafetyLimiter single;
        single.prepare (sampleRate);
        auto signal = input;
        single.process (signal.left.data(), signal.right.data(), static_cast<int> (signal.left.size()));
        return signal;
    }();

    const auto blocks = limit (limiter, input, 11);
    EXPECT_EQ (blocks.left, oneBlock.left);
    EXPECT_EQ (blocks.right, oneBlock.right);
}

TEST_F (SafetyLimiterLevel, RecoversFullLevelAfterLoudNoiseAndLongSilence)
{
    const auto quiet = tone (0.5f, 24000);
    // One second of noise at up to 8.0, ten seconds of silence, then the quiet tone. Any remnant
    // of the loud part in the measured level would scale the tone and break the exact comparison.
    const auto input = concatenate ({ { filter_test::noise (48000, 8.0f, 5), filter_test::noise (48000, 8.0f, 6) },
                                      stereo (std::vector<float> (480000, 0.0f)),
                                      stereo (quiet) });
    const auto output = limit (limiter, input);

    EXPECT_TRUE (filter_test::allFinite (output.left));
    EXPECT_TRUE (filter_test::allFinite (output.right));
    EXPECT_LE (filter_test::peak (output.left), ceiling);

    // The tone starts at sample 528000 and leaves the delay at 528479, where the comparison
    // begins.
    const auto quietStart = input.left.size() - quiet.size();
    expectDelayedCopy (output.left, input.left, delay, quietStart + delay, input.left.size());
}

// A bad sample from anywhere upstream, on a sample where the RMS is
// refreshed and one where it is not, in the middle of a +6 dBFS sine: the
// output stays finite, samples that are no numbers count as silence, and
// once the window has passed the sine is brought to about 0 dBFS again.
TEST_F (SafetyLimiterLevel, RecoversFromSamplesThatAreNoNumbersOrHuge)
{
    constexpr auto inf = std::numeric_limits<float>::infinity();

    // Covers values that are not finite as well as finite ones whose square exceeds the range of a
    // float.
    for (const auto bad : { std::numeric_limits<float>::quiet_NaN(), inf, -inf, 1.0e30f, -3.0e38f })
    {
        SafetyLimiter clean, disturbed;
        clean.prepare (sampleRate);
        disturbed.prepare (sampleRate);

        const auto input = stereo (tone (2.0f, 48000));
        auto silenced = input;
        auto spoilt = input;

        // The positions are 0, 1 and 5 samples into a group of six, the spacing at which the RMS
        // is refreshed.
        for (const auto at : { 12000, 12001, 12005 })
        {
            silenced.left[at] = silenced.right[at] = 0.0f;
            spoilt.left[at] = spoilt.right[at] = bad;
        }

        const auto expected = limit (clean, silenced);
        const auto output = limit (disturbed, spoilt);

        ASSERT_TRUE (filter_test::allFinite (output.left)) << bad;
        ASSERT_TRUE (filter_test::allFinite (output.right)) << bad;

        // Only non-finite samples must act exactly like silence. The huge ones are real signal and
        // may change the gain, so for them only finite output and recovery are required.
        if (! std::isfinite (bad))
        {
            EXPECT_EQ (output.left, expected.left) << bad;
        }

        // Sample 22079: the delay and a further 200 ms after the first bad sample, well beyond the
        // 60 ms window.
        const auto settled = 12000 + delay + 2 * 4800;
        EXPECT_NEAR (filter_test::decibels (rms (output.left, settled, 48000)), 0.0, 0.1) << bad;
    }
}

// A lone sample far above the ceiling does not lift the RMS over the
// threshold, so only the clip stops it, whether or not it lands on a sample
// where the RMS is refreshed.
TEST_F (SafetyLimiterLevel, LoneLoudSampleIsClippedToTheCeiling)
{
    struct Case
    {
        size_t position;
        float left, right;
    };

    // Positions 5 and 6 are neighbours on either side of a six-sample border. Even a refresh that
    // catches a 4.0 sees little of it: alone among 480 entries it averages to sqrt(16 / 480),
    // about 0.18.
    const Case cases[] = { { 5, 4.0f, 0.0f }, { 6, 4.0f, 4.0f }, { 100, -4.0f, 0.25f }, { 1001, 0.0f, 4.0f } };

    for (const auto& c : cases)
    {
        SafetyLimiter fresh;
        fresh.prepare (sampleRate);

        Stereo input { std::vector<float> (2048, 0.0f), std::vector<float> (2048, 0.0f) };
        input.left[c.position] = c.left;
        input.right[c.position] = c.right;
        auto output = limit (fresh, input);

        // Expects 4.0 to become the ceiling and 0.25 to arrive unchanged, so clipping one channel
        // must not turn down the other.
        const auto expected = [] (float x) { return juce::jlimit (-ceiling, ceiling, x); };
        const auto at = c.position + delay;
        EXPECT_EQ (output.left[at], expected (c.left)) << c.position;
        EXPECT_EQ (output.right[at], expected (c.right)) << c.position;

        // With the one expected sample blanked, a peak of zero proves that the rest of the output
        // is silent.
        output.left[at] = output.right[at] = 0.0f;
        EXPECT_EQ (filter_test::peak (output.left), 0.0f);
        EXPECT_EQ (filter_test::peak (output.right), 0.0f);
    }
}

// Expected sizes at one rate. Whole kHz are counted, so 44100 Hz gives 44 * 10 = 440 entries, and
// 999 Hz would give none but is raised to one. In these rows the ring length is the next power of
// two above the sample rate.
struct WindowCase
{
    double sampleRate;
    size_t windowEntries;
    size_t ringLength;
};

class SafetyLimiterWindow : public testing::TestWithParam<WindowCase>
{
};

// The RMS window holds 10 entries per whole kHz (60 ms at one entry per six
// samples) and never fewer than one; the limiter keeps limiting at any rate.
TEST_P (SafetyLimiterWindow, SizesFollowTheSampleRate)
{
    const auto [sampleRate, windowEntries, ringLength] = GetParam();
    SafetyLimiter limiter;
    limiter.prepare (sampleRate);

    EXPECT_EQ (limiter.getRmsWindowSize(), windowEntries);
    EXPECT_EQ (limiter.getDelayRingLength(), ringLength);

    const auto length = static_cast<size_t> (sampleRate);
    const auto output = limit (limiter, { filter_test::noise (length, 6.0f, 8), filter_test::noise (length, 6.0f, 9) });
    EXPECT_TRUE (filter_test::allFinite (output.left));
    EXPECT_LE (filter_test::peak (output.left), ceiling);
    // Clipping alone would leave this noise at an RMS of about 1.76, so staying below 1.5 shows
    // that the gain is reduced too, even with a window of a single entry.
    EXPECT_LT (rms (output.left, length / 2, length), 1.5);
}

INSTANTIATE_TEST_SUITE_P (SafetyLimiter,
                          SafetyLimiterWindow,
                          testing::Values (WindowCase { 44100.0, 440, 65536 },
                                           WindowCase { 48000.0, 480, 65536 },
                                           WindowCase { 96000.0, 960, 131072 },
                                           WindowCase { 22050.0, 220, 32768 },
                                           WindowCase { 999.0, 1, 1024 },
                                           WindowCase { 500.0, 1, 512 }));

// The window must shrink from 480 to 440 entries on the second prepare, while both rates call for
// the same ring length of 65536.
TEST (SafetyLimiterWindowChange, PreparingAgainResizesTheWindowAndKeepsTheRings)
{
    SafetyLimiter limiter;
    limiter.prepare (48000.0);
    EXPECT_EQ (limiter.getRmsWindowSize(), 480u);

    limiter.prepare (44100.0);
    EXPECT_EQ (limiter.getRmsWindowSize(), 440u);
    EXPECT_EQ (limiter.getDelayRingLength(), 65536u);
}

TEST (SafetyLimiterLifecycle, ProcessingBeforePrepareLeavesTheSignalAlone)
{
    SafetyLimiter limiter;
    // The noise reaches well past the ceiling, so an exact match shows that an unprepared limiter
    // neither clips, scales nor delays.
    const Stereo input { filter_test::noise (512, 4.0f, 1), filter_test::noise (512, 4.0f, 2) };
    auto signal = input;
    limiter.process (signal.left.data(), signal.right.data(), 512);
    EXPECT_EQ (signal.left, input.left);
    EXPECT_EQ (signal.right, input.right);
}

} // namespace
