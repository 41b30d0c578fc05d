/*
 * Generates repeatable test signals, runs them through a processor and measures the result. The
 * usual path is sine or noise into run, then measurePhasor, peak or allFinite on the output. For
 * reference values, runDirectForm and cascadeMagnitude work from the coefficients stored in the
 * stages, one in the time domain and the other in the frequency domain.
 */
#pragma once

#include <kra_dsp/kra_dsp.h>

#include <cmath>
#include <complex>
#include <vector>

// Reference signals and an independent direct-form filter for the tests of
// the cascaded and allpass filters.
namespace filter_test
{
inline constexpr double pi = 3.141592653589793;

inline std::vector<float> sine (double frequency, double sampleRate, size_t numSamples, float amplitude = 0.5f)
{
    std::vector<float> signal (numSamples);

    for (size_t n = 0; n < numSamples; ++n)
        signal[n] = amplitude * static_cast<float> (std::sin (2.0 * pi * frequency * static_cast<double> (n) / sampleRate));

    return signal;
}

// Uniform noise from -amplitude up to amplitude. A seed always yields the same signal, so channels
// that should differ need different seeds.
inline std::vector<float> noise (size_t numSamples, float amplitude = 0.5f, int seed = 1)
{
    juce::Random random (seed);
    std::vector<float> signal (numSamples);

    for (auto& x : signal)
        x = amplitude * (2.0f * random.nextFloat() - 1.0f);

    return signal;
}

/** Amplitude and phase of the component at `frequency` in signal[from ...],
    by correlation with a complex exponential over whole periods. */
inline std::complex<double> measurePhasor (const std::vector<float>& signal, double frequency, double sampleRate, size_t from)
{
    // For 25 Hz at 44100 Hz the period is 1764 samples; the 22050 samples left after `from` hold
    // 12.5 periods, so 12 are used, or 21168 samples. At least one whole period must follow
    // `from`, since the length is a divisor below.
    const auto period = sampleRate / frequency;
    const auto periods = std::floor (static_cast<double> (signal.size() - from) / period);
    const auto length = static_cast<size_t> (std::round (periods * period));

    std::complex<double> sum;

    // The phase counts from the signal's first sample, not from `from`, so phasors of input and
    // output can be divided directly.
    for (size_t n = from; n < from + length; ++n)
        sum += static_cast<double> (signal[n]) * std::polar (1.0, -2.0 * pi * frequency * static_cast<double> (n) / sampleRate);

    // A real tone of amplitude A correlates to A / 2, which the factor of 2 makes good.
    return sum * (2.0 / static_cast<double> (length));
}

inline double decibels (double gain)
{
    // A gain of zero gives minus infinity, so nulls are better compared as linear gains.
    return 20.0 * std::log10 (gain);
}

/** Magnitude response of a direct-form biquad at `frequency`. */
inline double biquadMagnitude (const std::array<double, 3>& b, const std::array<double, 3>& a, double frequency, double sampleRate)
{
    const auto z1 = std::polar (1.0, -2.0 * pi * frequency / sampleRate);
    const auto z2 = z1 * z1;
    return std::abs ((b[0] + b[1] * z1 + b[2] * z2) / (a[0] + a[1] * z1 + a[2] * z2));
}

inline double cascadeMagnitude (const std::vector<kra::dsp::Stage>& stages, double frequency, double sampleRate)
{
    auto magnitude = 1.0;

    for (const auto& stage : stages)
        magnitude *= biquadMagnitude (stage.numerator, stage.denominator, frequency, sampleRate);

    return magnitude;
}

/** The stages' stored direct-form designs run as a cascade of transposed
    direct-form II biquads, in double precision. */
inline std::vector<float> runDirectForm (const std::vector<kra::dsp::Stage>& stages, const std::vector<float>& input)
{
    std::vector<double> signal (input.begin(), input.end());

    for (const auto& stage : stages)
    {
        const auto& b = stage.numerator;
        const auto& a = stage.denominator;
        double z1 = 0.0, z2 = 0.0;

        for (auto& x : signal)
        {
            // There is no division by a[0], so the stored denominator must be normalised to a[0] =
            // 1.
            const auto y = b[0] * x + z1;
            // z1 must be updated before z2, because it needs the value z2 held after the previous
            // sample.
            z1 = b[1] * x - a[1] * y + z2;
            z2 = b[2] * x - a[2] * y;
            // Overwrites the input in place, which makes this stage's output the next stage's
            // input.
            x = y;
        }
    }

    return { signal.begin(), signal.end() };
}

// Works with any type that has processSample. The processor is not reset, so state from an earlier
// run carries on into this one.
template <typename Processor>
std::vector<float> run (Processor& processor, const std::vector<float>& input)
{
    std::vector<float> output (input.size());

    for (size_t n = 0; n < input.size(); ++n)
        output[n] = processor.processSample (input[n]);

    return output;
}

inline float peak (const std::vector<float>& signal, size_t from = 0)
{
    auto result = 0.0f;

    for (size_t n = from; n < signal.size(); ++n)
        result = std::max (result, std::abs (signal[n]));

    return result;
}

inline bool allFinite (const std::vector<float>& signal)
{
    return std::all_of (signal.begin(), signal.end(), [] (float x) { return std::isfinite (x); });
}

} // namespace filter_test
