/*
 * Checks Butterworth low-pass, high-pass, band-pass and band-stop designs as they run in
 * state-variable form. Two independent references are used: the direct-form coefficients kept in
 * each stage, which test the conversion, and an analog prototype computed here, which tests the
 * low-pass and high-pass designs themselves. Further tests pin gains at the cutoff, the band
 * centre and zero hertz, and look for instability with the cutoff at 20 kHz. Most filters are set
 * up through design(), which rebuilds the stages, so that a measurement starts without a glide or
 * old state.
 */
#include <gtest/gtest.h>

#include "FilterTestSupport.h"

using kra::dsp::ButterFilter;
using kra::dsp::StateVariableFilterProcessor;
using Type = kra::dsp::CascadedIIRFilter::Type;

namespace
{
constexpr double chainQ = 0.70710677f;

struct DesignCase
{
    Type type;
    size_t stages;
    double frequency;
    double sampleRate;
};

// Builds the test name suffix; for example, two low-pass stages at 1000 Hz and 48 kHz give
// LowPass_2stages_1000Hz_48000. GoogleTest needs unique names made of letters, digits and
// underscores, so frequencies are cut to whole numbers, and two cases that differ only in the
// fraction would clash.
std::string describe (const testing::TestParamInfo<DesignCase>& info)
{
    // Indexed by the numeric value of the type, so the order must follow the enumerators.
    static const char* names[] = { "LowPass", "HighPass", "BandPass", "BandStop" };
    const auto& c = info.param;
    return std::string (names[static_cast<int> (c.type)]) + "_" + std::to_string (c.stages) + "stages_"
           + std::to_string (static_cast<int> (c.frequency)) + "Hz_" + std::to_string (static_cast<int> (c.sampleRate));
}

/** A filter whose stages are fresh, so that the design applies without a
    glide and the response can be compared from the first sample. */
void design (StateVariableFilterProcessor<ButterFilter>& filter, const DesignCase& c, double q = chainQ)
{
    filter.design.setSampleRate (c.sampleRate);
    // Going through zero discards the present stages even when the count stays the same, which
    // matters when a filter is designed a second time.
    filter.design.setNumStages (0);
    filter.design.setNumStages (c.stages);
    filter.design.setFilterType (c.type);
    // Comes last, once the rate, stage count and type are all in place.
    filter.design.calculateCoefficients (c.frequency, q);
}

// Spreads probes from a tenth of the design frequency to ten times it, and drops those below 5 Hz
// or from 0.45 of the sample rate upwards. For 18000 Hz at 44100 Hz the upper limit is 19845 Hz,
// which leaves 1800, 9000, 14400 and 18000 Hz; for 10 Hz, the 1 Hz probe goes and the 5 Hz probe
// stays.
std::vector<double> probeFrequencies (const DesignCase& c)
{
    std::vector<double> probes;

    for (const auto factor : { 0.1, 0.5, 0.8, 1.0, 1.25, 2.0, 10.0 })
        if (const auto f = c.frequency * factor; f >= 5.0 && f < 0.45 * c.sampleRate)
            probes.push_back (f);

    return probes;
}

// Each row runs once in every ButterDesign test, and its fields form the test's name, so a new row
// must differ from the others in its whole-number values.
const DesignCase designCases[] = {
    { Type::LowPass, 1, 1000.0, 48000.0 },
    { Type::LowPass, 2, 1000.0, 48000.0 },
    { Type::LowPass, 3, 250.0, 44100.0 },
    { Type::LowPass, 2, 15000.0, 96000.0 },
    { Type::HighPass, 1, 1000.0, 48000.0 },
    { Type::HighPass, 2, 120.0, 44100.0 },
    { Type::HighPass, 2, 8000.0, 192000.0 },
    { Type::BandPass, 1, 2000.0, 48000.0 },
    { Type::BandPass, 2, 2000.0, 48000.0 },
    { Type::BandPass, 2, 10.0, 48000.0 },
    { Type::BandPass, 2, 18000.0, 44100.0 },
    { Type::BandStop, 1, 3000.0, 48000.0 },
    { Type::BandStop, 2, 3000.0, 48000.0 },
    { Type::BandStop, 2, 500.0, 96000.0 },
};

class ButterDesign : public testing::TestWithParam<DesignCase>
{
};

// The state-variable stages must realise exactly the direct-form biquads
// they were converted from.
TEST_P (ButterDesign, StateVariableFormMatchesDirectFormSampleBySample)
{
    const auto& c = GetParam();
    StateVariableFilterProcessor<ButterFilter> filter;
    design (filter, c);

    const auto input = filter_test::noise (9600);
    const auto output = filter_test::run (filter, input);
    const auto reference = filter_test::runDirectForm (filter.design.getStages(), input);

    // Rounding error in single precision grows with the signal, so the tolerance follows the
    // reference's peak once that exceeds 1: a peak of 3 allows 6e-6, a peak of 0.5 still 2e-6.
    const auto scale = std::max (1.0f, filter_test::peak (reference));

    for (size_t n = 0; n < input.size(); ++n)
        ASSERT_NEAR (output[n], reference[n], 2.0e-6f * scale) << "sample " << n;
}

TEST_P (ButterDesign, MeasuredMagnitudeMatchesDirectFormResponse)
{
    const auto& c = GetParam();

    for (const auto probe : probeFrequencies (c))
    {
        StateVariableFilterProcessor<ButterFilter> filter;
        design (filter, c);

        // One second of signal, of which the second half is measured. At the lowest probe of 5 Hz
        // that half still holds two whole periods.
        const auto numSamples = static_cast<size_t> (c.sampleRate);
        const auto output = filter_test::run (filter, filter_test::sine (probe, c.sampleRate, numSamples, 1.0f));
        const auto measured = std::abs (filter_test::measurePhasor (output, probe, c.sampleRate, numSamples / 2));
        const auto expected = filter_test::cascadeMagnitude (filter.design.getStages(), probe, c.sampleRate);

        // Above -60 dB the two gains are compared in decibels. Near a null a tiny absolute error
        // becomes a huge one in decibels, and a gain of zero has no finite level, so deep
        // attenuation is compared linearly.
        if (expected > 1.0e-3)
            EXPECT_NEAR (filter_test::decibels (measured), filter_test::decibels (expected), 0.02) << "at " << probe << " Hz";
        else
            EXPECT_NEAR (measured, expected, 2.0e-5) << "at " << probe << " Hz";
    }
}

INSTANTIATE_TEST_SUITE_P (Butter, ButterDesign, testing::ValuesIn (designCases), describe);

// Butterworth stage i of n has the pole angle theta_i and the quality
// (q^2)^(1 / (i + 1)^(i + 1)); its analog prototype, prewarped at the cutoff,
// gives the expected response of the low-pass and high-pass designs.
double analogButterworthMagnitude (Type type, size_t stages, double cutoff, double frequency, double sampleRate, double q)
{
    // A stage is a second-order section, hence two poles for each.
    const auto order = static_cast<double> (2 * stages);
    // The tangents apply the frequency warping of the bilinear transform to both probe and cutoff,
    // so omega is exactly 1 at the cutoff.
    const auto omega = std::tan (filter_test::pi * frequency / sampleRate) / std::tan (filter_test::pi * cutoff / sampleRate);
    // The high-pass is the low-pass mirrored about the cutoff, so its frequency is inverted. The
    // sign of the imaginary part has no effect on the magnitude. Any type other than LowPass takes
    // this branch, so band types must not be passed in.
    const std::complex<double> s (0.0, type == Type::LowPass ? omega : 1.0 / omega);
    auto magnitude = 1.0;

    for (size_t i = 0; i < stages; ++i)
    {
        const auto index = static_cast<double> (i);
        // With one stage the order is 2 and theta is 3/4 pi, so -2 cos(theta) is 1.414. With two
        // stages the angles are 5/8 pi and 9/8 pi.
        const auto theta = filter_test::pi * (2.0 * (2.0 * index + 1.0) + order - 1.0) / (2.0 * order);
        // With q = 1/sqrt(2), q * q is 0.5, so stage 0 gets a quality of 0.5 and stage 1 gets
        // 0.5^(1/4), about 0.841.
        const auto stageQ = std::pow (q * q, 1.0 / std::pow (index + 1.0, index + 1.0));
        magnitude *= std::abs (1.0 / (s * s - 2.0 * std::cos (theta) / stageQ * s + 1.0));
    }

    return magnitude;
}

TEST (ButterPrototype, LowAndHighPassFollowTheirAnalogPrototypes)
{
    const DesignCase cases[] = {
        { Type::LowPass, 1, 1000.0, 48000.0 },
        { Type::LowPass, 2, 1000.0, 48000.0 },
        { Type::LowPass, 3, 3000.0, 44100.0 },
        { Type::HighPass, 1, 500.0, 48000.0 },
        { Type::HighPass, 2, 5000.0, 96000.0 },
    };

    for (const auto& c : cases)
    {
        for (const auto probe : probeFrequencies (c))
        {
            StateVariableFilterProcessor<ButterFilter> filter;
            design (filter, c);

            // Half a second is enough here: the lowest probe is 50 Hz, which completes about
            // twelve periods in the measured quarter second.
            const auto numSamples = static_cast<size_t> (c.sampleRate / 2);
            const auto output = filter_test::run (filter, filter_test::sine (probe, c.sampleRate, numSamples, 1.0f));
            const auto measured = std::abs (filter_test::measurePhasor (output, probe, c.sampleRate, numSamples / 2));
            const auto expected = analogButterworthMagnitude (c.type, c.stages, c.frequency, probe, c.sampleRate, chainQ);

            EXPECT_NEAR (filter_test::decibels (measured), filter_test::decibels (expected), 0.02)
                << c.stages << " stages, cutoff " << c.frequency << ", probe " << probe;
        }
    }
}

// One stage at q = 1/sqrt(2) has quality 0.3536, so it passes its cutoff at
// that gain (-9.03 dB) rather than the classic -3 dB.
TEST (ButterPrototype, OneStageAtCutoffHasHalvedQuality)
{
    for (const auto type : { Type::LowPass, Type::HighPass })
    {
        StateVariableFilterProcessor<ButterFilter> filter;
        design (filter, { type, 1, 2000.0, 48000.0 }, 1.0 / std::sqrt (2.0));

        const auto output = filter_test::run (filter, filter_test::sine (2000.0, 48000.0, 24000, 1.0f));
        const auto measured = std::abs (filter_test::measurePhasor (output, 2000.0, 48000.0, 12000));
        // At the cutoff s is j, so s * s + 1 vanishes and only the middle term is left: 1 / (1.414
        // / 0.5) = 0.3536.
        EXPECT_NEAR (measured, 0.5 / std::sqrt (2.0), 1.0e-4);
    }
}

TEST (ButterBand, BandPassHasUnitGainAtItsCentre)
{
    for (const auto stages : { size_t { 1 }, size_t { 2 }, size_t { 3 } })
    {
        for (const auto centre : { 10.0, 100.0, 1000.0, 12000.0, 20000.0 })
        {
            StateVariableFilterProcessor<ButterFilter> filter;
            design (filter, { Type::BandPass, stages, centre, 48000.0 });

            // Two seconds, so that the 10 Hz band-pass has a full second to build up and ten
            // periods to be measured over.
            const auto numSamples = size_t { 96000 };
            const auto output = filter_test::run (filter, filter_test::sine (centre, 48000.0, numSamples, 1.0f));
            const auto measured = std::abs (filter_test::measurePhasor (output, centre, 48000.0, numSamples / 2));
            EXPECT_NEAR (measured, 1.0, 1.0e-3) << stages << " stages at " << centre << " Hz";
        }
    }
}

TEST (ButterBand, BandStopHasUnitGainAtZeroHertzAndANullAtItsCentre)
{
    for (const auto stages : { size_t { 1 }, size_t { 2 }, size_t { 3 } })
    {
        for (const auto centre : { 100.0, 1000.0, 12000.0 })
        {
            StateVariableFilterProcessor<ButterFilter> filter;
            design (filter, { Type::BandStop, stages, centre, 48000.0 });

            const std::vector<float> dc (48000, 0.25f);
            const auto dcOutput = filter_test::run (filter, dc);
            // Only the last sample is compared, after the step at the start has had a second to
            // settle.
            EXPECT_NEAR (dcOutput.back(), 0.25f, 1.0e-6f) << stages << " stages at " << centre << " Hz";

            // Designing again replaces the stages, so the state built up by the constant signal
            // does not reach the sine measurement.
            design (filter, { Type::BandStop, stages, centre, 48000.0 });
            const auto numSamples = size_t { 96000 };
            const auto output = filter_test::run (filter, filter_test::sine (centre, 48000.0, numSamples, 1.0f));
            // The null is bounded as a linear gain, 1e-4 or -80 dB, because its level in decibels
            // has no lower end.
            EXPECT_LT (std::abs (filter_test::measurePhasor (output, centre, 48000.0, numSamples / 2)), 1.0e-4);
        }
    }
}

// Below 40 kHz the top of the cutoff range lies at or above Nyquist; every
// design must still be stable there, and keep passing what it should pass.
TEST (ButterStability, EveryTypeAndOrderStaysBoundedWithTheCutoffAtItsTop)
{
    const auto input = filter_test::noise (88200);

    for (const auto sampleRate : { 22050.0, 32000.0, 44100.0, 192000.0 })
    {
        for (const auto type : { Type::LowPass, Type::HighPass, Type::BandPass, Type::BandStop })
        {
            for (size_t stages = 1; stages <= 4; ++stages)
            {
                StateVariableFilterProcessor<ButterFilter> filter;
                filter.design.setSampleRate (sampleRate);
                filter.design.setNumStages (stages);
                filter.design.setFilterType (type);
                filter.design.calculateCoefficients (20000.0, chainQ);

                const auto output = filter_test::run (filter, input);
                ASSERT_TRUE (filter_test::allFinite (output)) << sampleRate << " Hz, type " << static_cast<int> (type) << ", " << stages << " stages";
                // The noise peaks at 0.5 at most, so this allows an eightfold rise for resonance
                // and transients while a growing oscillation still fails.
                EXPECT_LT (filter_test::peak (output), 4.0f) << sampleRate << " Hz, type " << static_cast<int> (type) << ", " << stages << " stages";
            }
        }

        // No type is set, so this part relies on low-pass being the default. It shows that a
        // bounded filter also still passes a 1 kHz tone, to within 1 percent, rather than merely
        // falling silent.
        StateVariableFilterProcessor<ButterFilter> lowPass;
        lowPass.design.setSampleRate (sampleRate);
        lowPass.design.setNumStages (2);
        lowPass.design.calculateCoefficients (20000.0, chainQ);
        const auto output = filter_test::run (lowPass, filter_test::sine (1000.0, sampleRate, static_cast<size_t> (sampleRate), 1.0f));
        EXPECT_NEAR (std::abs (filter_test::measurePhasor (output, 1000.0, sampleRate, output.size() / 2)), 1.0, 0.01) << sampleRate;
    }
}

} // namespace
