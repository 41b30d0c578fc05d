/*
 * Builds mono test signals as float vectors and measures their level. The generators depend on
 * nothing but their arguments, so a test can build the same input again for a second run.
 */
#pragma once

#include <cmath>
#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace nrl::test
{
/** Uniform white noise in -amplitude ... amplitude, the same for the same seed. */
inline std::vector<float> noise (std::size_t length, float amplitude = 1.0f, std::uint32_t seed = 1)
{
    std::mt19937 generator (seed);
    std::uniform_real_distribution<float> distribution (-amplitude, amplitude);
    std::vector<float> samples (length);

    for (auto& sample : samples)
        sample = distribution (generator);

    return samples;
}

// Starts at phase zero and works each sample out from its index, so no rounding error builds up
// along the signal. With 1000 Hz at 48000 Hz a period is 48 samples and sample 12 is the first
// peak.
inline std::vector<float> sine (std::size_t length, double frequency, double sampleRate, float amplitude = 1.0f)
{
    std::vector<float> samples (length);

    for (std::size_t i = 0; i < length; ++i)
        samples[i] = amplitude * (float) std::sin (2.0 * M_PI * frequency * (double) i / sampleRate);

    return samples;
}

/** Silence with one sample of the given height. */
inline std::vector<float> impulse (std::size_t length, std::size_t position, float height = 1.0f)
{
    std::vector<float> samples (length, 0.0f);

    // A position past the end leaves pure silence.
    if (position < length)
        samples[position] = height;

    return samples;
}

inline double rms (const std::vector<float>& samples, std::size_t begin = 0, std::size_t end = SIZE_MAX)
{
    // The default end becomes the vector's size here, so a range never reads past the samples.
    end = std::min (end, samples.size());
    double sum = 0.0;

    for (auto i = begin; i < end; ++i)
        sum += (double) samples[i] * samples[i];

    // An empty range gives 0 instead of dividing by zero. Samples 3 and 4 give the root of 25 / 2,
    // about 3.54.
    return end > begin ? std::sqrt (sum / (double) (end - begin)) : 0.0;
}

} // namespace nrl::test
