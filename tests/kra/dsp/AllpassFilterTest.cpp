/*
 * Drives allpass cascades of one to four stages with sines and noise, and checks that they change
 * phase but not level. makeAllpass builds a new filter for each measurement, so no state carries
 * over from an earlier signal. Level and phase are read from the second half of the output, after
 * the start-up transient has died away. The sample-by-sample test takes its reference from the
 * direct-form coefficients stored in the filter's own stages.
 */
#include <gtest/gtest.h>

#include "FilterTestSupport.h"

using kra::dsp::AllpassFilter;

namespace
{
// Single-precision value of 1/sqrt(2), widened to double.
constexpr double chainQ = 0.70710677f;

AllpassFilter makeAllpass (size_t stages, double cutoff, double sampleRate)
{
    AllpassFilter filter;
    filter.setSampleRate (sampleRate);
    filter.setNumStages (stages);
    filter.calculateAllpassCoefficients (cutoff, chainQ);
    return filter;
}

class AllpassCascade : public testing::TestWithParam<size_t>
{
};

TEST_P (AllpassCascade, SineKeepsItsLevel)
{
    const auto stages = GetParam();
    constexpr double sampleRate = 48000.0;

    for (const auto cutoff : { 100.0, 1000.0, 12000.0 })
    {
        for (const auto frequency : { 50.0, 440.0, 1000.0, 5000.0, 15000.0 })
        {
            auto filter = makeAllpass (stages, cutoff, sampleRate);
            const auto output = filter_test::run (filter, filter_test::sine (frequency, sampleRate, 48000, 0.5f));
            // The first half second is left out as settling time. The tolerance of 0.005 dB allows
            // a level error of about 0.06 percent.
            const auto level = std::abs (filter_test::measurePhasor (output, frequency, sampleRate, 24000));
            EXPECT_NEAR (filter_test::decibels (level / 0.5), 0.0, 0.005) << cutoff << " Hz cutoff, " << frequency << " Hz tone";
        }
    }
}

// Each second-order section turns a tone at its cutoff by half a cycle, so n
// sections leave it inverted for odd n and upright for even n.
TEST_P (AllpassCascade, ToneAtTheCutoffTurnsHalfACyclePerStage)
{
    const auto stages = GetParam();
    constexpr double sampleRate = 48000.0, cutoff = 1000.0;

    auto filter = makeAllpass (stages, cutoff, sampleRate);
    const auto input = filter_test::sine (cutoff, sampleRate, 48000, 0.5f);
    const auto output = filter_test::run (filter, input);

    // Dividing by the input's phasor cancels its amplitude and starting phase, which leaves the
    // cascade's response at the cutoff: close to -1 for one or three stages, and to +1 for two or
    // four.
    const auto ratio = filter_test::measurePhasor (output, cutoff, sampleRate, 24000) / filter_test::measurePhasor (input, cutoff, sampleRate, 24000);
    EXPECT_NEAR (ratio.real(), stages % 2 == 1 ? -1.0 : 1.0, 1.0e-3);
    EXPECT_NEAR (ratio.imag(), 0.0, 1.0e-3);
}

TEST_P (AllpassCascade, StateVariableFormMatchesDirectFormSampleBySample)
{
    const auto stages = GetParam();
    auto filter = makeAllpass (stages, 700.0, 44100.0);

    const auto input = filter_test::noise (8820);
    const auto output = filter_test::run (filter, input);
    const auto reference = filter_test::runDirectForm (filter.getStages(), input);

    for (size_t n = 0; n < input.size(); ++n)
        ASSERT_NEAR (output[n], reference[n], 2.0e-6f) << "sample " << n;
}

TEST_P (AllpassCascade, StaysBoundedWithTheCutoffAtItsTopAtEveryRate)
{
    const auto stages = GetParam();
    const auto input = filter_test::noise (44100);

    // At 22050 and 32000 Hz the 20 kHz cutoff lies above Nyquist (11025 and 16000 Hz).
    for (const auto sampleRate : { 22050.0, 32000.0, 44100.0, 48000.0, 192000.0 })
    {
        auto filter = makeAllpass (stages, 20000.0, sampleRate);
        const auto output = filter_test::run (filter, input);
        ASSERT_TRUE (filter_test::allFinite (output)) << sampleRate;
        // An allpass shifts components against each other in time, so peaks may exceed the input's
        // 0.5; the limit leaves a factor of eight.
        EXPECT_LT (filter_test::peak (output), 4.0f) << sampleRate;
    }
}

INSTANTIATE_TEST_SUITE_P (Allpass, AllpassCascade, testing::Values (size_t { 1 }, size_t { 2 }, size_t { 3 }, size_t { 4 }));

TEST (AllpassCascadeShape, WithoutStagesASamplePassesUnchanged)
{
    // The stage count is left at its default here, so the test also relies on a new filter having
    // no stages. The comparison is exact.
    AllpassFilter filter;
    filter.setSampleRate (48000.0);
    filter.calculateAllpassCoefficients (1000.0, chainQ);

    const auto input = filter_test::noise (480);
    EXPECT_EQ (filter_test::run (filter, input), input);
}

} // namespace
