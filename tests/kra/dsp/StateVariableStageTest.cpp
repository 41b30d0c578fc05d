/*
 * Checks how a Butterworth filter built from state variable stages behaves when its design changes
 * while it runs. A redesign sets new targets on the coefficient ramps, and processing samples
 * moves the ramps towards them. The tests look at the ramps directly, at the level of a tone
 * passing through, and at pairs of filters fed the same noise, where one is changed and the other
 * serves as the reference. The order of setSampleRate and setNumStages matters throughout, because
 * it decides whether a stage glides to its next design or takes it at once.
 */
#include <gtest/gtest.h>

#include "FilterTestSupport.h"

using kra::dsp::ButterFilter;
using kra::dsp::StateVariableFilterProcessor;
using Type = kra::dsp::CascadedIIRFilter::Type;

namespace
{
constexpr double chainQ = 0.70710677f;

// A sample rate with the length of its glide: 5 ms of samples, rounded down. For 44100 Hz that is
// 220.5, so 220 steps, and for 22050 Hz 110.25 gives 110.
struct GlideCase
{
    double sampleRate;
    int steps;
};

class StateVariableGlide : public testing::TestWithParam<GlideCase>
{
};

// A cutoff change moves every coefficient linearly from the old design to
// the new one over 5 ms of samples, and then holds it.
TEST_P (StateVariableGlide, CutoffChangeGlidesOverFiveMilliseconds)
{
    const auto [sampleRate, steps] = GetParam();
    StateVariableFilterProcessor<ButterFilter> filter;
    filter.design.setSampleRate (sampleRate);
    filter.design.calculateCoefficients (1000.0, chainQ);

    // Three glide lengths of noise let the glide of the first design finish, so the values read
    // into before are settled. The loop further down reads up to index 2 * steps, which stays
    // inside this buffer.
    const auto input = filter_test::noise (static_cast<size_t> (3 * steps));
    filter_test::run (filter, input);

    // Taken by reference: the pointers below aim at the running stage, so they show the ramps as
    // processSample moves them.
    auto& coefficients = filter.design.getStages()[0].coefficients;
    using Ramp = kra::dsp::StateVariableCoefficients::Ramp;
    const std::array<Ramp*, 5> ramps { &coefficients.g, &coefficients.damping, &coefficients.highPassGain,
                                       &coefficients.bandPassGain, &coefficients.lowPassGain };

    std::array<double, 5> before {};
    for (size_t r = 0; r < ramps.size(); ++r)
        before[r] = ramps[r]->getCurrentValue();

    filter.design.calculateCoefficients (5000.0, chainQ);

    std::array<double, 5> after {};
    for (size_t r = 0; r < ramps.size(); ++r)
        after[r] = ramps[r]->getTargetValue();

    // Entry 0 is g. Raising the cutoff five times must move it more than four times, so the loop
    // below cannot pass on a ramp that hardly moves.
    EXPECT_GT (after[0], 4.0 * before[0]);

    for (int n = 1; n <= 2 * steps; ++n)
    {
        filter.processSample (input[static_cast<size_t> (n)]);
        // The first sample after the change already makes one step. At 48 kHz, n = 120 gives 120 /
        // 240 = 0.5, half way, and from n = 240 on the fraction stays at 1.
        const auto fraction = std::min (1.0, static_cast<double> (n) / steps);

        for (size_t r = 0; r < ramps.size(); ++r)
        {
            const auto expected = before[r] + (after[r] - before[r]) * fraction;
            // The tolerance is absolute for values up to 1 and relative above that.
            ASSERT_NEAR (ramps[r]->getCurrentValue(), expected, 1.0e-9 * std::max (1.0, std::abs (expected)))
                << "ramp " << r << " after " << n << " samples";
        }
    }

    // No tolerance here: the end of a ramp must land on the target itself, without rounding error
    // left over from the steps.
    for (size_t r = 0; r < ramps.size(); ++r)
        EXPECT_EQ (ramps[r]->getCurrentValue(), after[r]);
}

INSTANTIATE_TEST_SUITE_P (StateVariable, StateVariableGlide, testing::Values (GlideCase { 44100.0, 220 }, GlideCase { 48000.0, 240 }, GlideCase { 96000.0, 480 }, GlideCase { 22050.0, 110 }));

// The glide is what a listener hears: right after a jump of the cutoff the
// output still follows the old design, and 5 ms later the new one.
TEST (StateVariableGlide, OutputMovesFromTheOldResponseToTheNewOne)
{
    constexpr double sampleRate = 48000.0;
    StateVariableFilterProcessor<ButterFilter> gliding;
    gliding.design.setSampleRate (sampleRate);
    gliding.design.calculateCoefficients (500.0, chainQ);

    const auto input = filter_test::sine (4000.0, sampleRate, 48000, 1.0f);
    std::vector<float> output (input.size());

    for (size_t n = 0; n < input.size(); ++n)
    {
        // The redesign comes before sample 24000 is processed, so that sample is the first one of
        // the glide.
        if (n == 24000)
            gliding.design.calculateCoefficients (8000.0, chainQ);

        output[n] = gliding.processSample (input[n]);
    }

    // Levels of the 4 kHz tone: settled at 500 Hz, within the first
    // millisecond of the glide, and settled at 8 kHz.
    const auto level = [&] (size_t from, size_t to) {
        const std::vector<float> part (output.begin() + static_cast<long> (from), output.begin() + static_cast<long> (to));
        return std::abs (filter_test::measurePhasor (part, 4000.0, sampleRate, 0));
    };

    const auto oldLevel = level (12000, 24000);
    // 48 samples are 1 ms, a fifth of the glide, and hold four whole periods of the 4 kHz tone at
    // 12 samples each.
    const auto earlyLevel = level (24000, 24048);
    const auto newLevel = level (36000, 48000);

    EXPECT_LT (oldLevel, 0.02);
    EXPECT_GT (newLevel, 0.5);
    EXPECT_LT (earlyLevel, 0.2 * newLevel);
}

TEST (StateVariableStages, TypeChangeWithoutRedesignKeepsTheOldCoefficients)
{
    StateVariableFilterProcessor<ButterFilter> reference;
    StateVariableFilterProcessor<ButterFilter> switched;

    for (auto* filter : { &reference, &switched })
    {
        filter->design.setSampleRate (48000.0);
        filter->design.setNumStages (2);
        filter->design.calculateCoefficients (1000.0, chainQ);
    }

    // Setting the type alone must leave the running coefficients as they are until the next
    // calculateCoefficients.
    switched.design.setFilterType (Type::HighPass);

    const auto input = filter_test::noise (4800);
    EXPECT_EQ (filter_test::run (switched, input), filter_test::run (reference, input));

    // Both filters have consumed the same noise and the cutoff is unchanged, so a difference from
    // here on comes from the new type.
    switched.design.calculateCoefficients (1000.0, chainQ);
    EXPECT_NE (filter_test::run (switched, input), filter_test::run (reference, input));
}

// Stages added by setNumStages take their first design at once; those that
// existed when the sample rate was set glide to it.
TEST (StateVariableStages, AddedStageAppliesItsFirstDesignAtOnce)
{
    ButterFilter filter;
    // The rate is set while the filter has just its first stage. Swapping this line with the next
    // would make stage 1 glide as well.
    filter.setSampleRate (48000.0);
    filter.setNumStages (2);
    filter.calculateCoefficients (2000.0, chainQ);

    const auto& glided = filter.getStages()[0].coefficients.g;
    const auto& added = filter.getStages()[1].coefficients.g;
    EXPECT_TRUE (glided.isSmoothing());
    EXPECT_FALSE (added.isSmoothing());
    EXPECT_EQ (added.getCurrentValue(), added.getTargetValue());

    // The value is the same as before, but stage 1 now exists when the rate is set, so its next
    // design glides.
    filter.setSampleRate (48000.0);
    filter.calculateCoefficients (3000.0, chainQ);
    EXPECT_TRUE (filter.getStages()[1].coefficients.g.isSmoothing());
}

TEST (StateVariableStages, StagesKeepTheirStateWhenTheCascadeGrowsAndShrinks)
{
    StateVariableFilterProcessor<ButterFilter> a, b;
    a.design.setSampleRate (48000.0);
    b.design.setSampleRate (48000.0);
    a.design.calculateCoefficients (1000.0, chainQ);
    b.design.calculateCoefficients (1000.0, chainQ);

    const auto input = filter_test::noise (2400);
    filter_test::run (a, input);
    // After 2400 samples the 240-sample glide is over and both filters hold the same state from
    // the noise. Filter b stays untouched as the reference.
    filter_test::run (b, input);

    // Growing and shrinking again without a redesign leaves stage 0 as it was.
    a.design.setNumStages (3);
    a.design.setNumStages (1);
    EXPECT_EQ (filter_test::run (a, input), filter_test::run (b, input));
}

} // namespace
