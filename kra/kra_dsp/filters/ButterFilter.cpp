/*
 * Computes Butterworth low-pass and high-pass stages with the bilinear transform, and supplies the
 * prototype poles from which the base class builds its band designs. Both public designs share one
 * loop, which gives each stage its normalised coefficients. The stage count sets the order, so it
 * has to be set before a design is calculated.
 */
namespace kra::dsp
{
namespace
{
std::complex<double> unitPole (double angle)
{
    return { std::cos (angle), std::sin (angle) };
}
} // namespace

ButterFilter::ButterFilter()
{
    setFilterType (Type::LowPass);
    // Added before there is a rate, the stage keeps ramps of length 0 until
    // the owner's first setSampleRate().
    setNumStages (1);
    sampleRate = 48000.0;
}

ButterFilter::~ButterFilter() = default;

void ButterFilter::calculateLowPassCoefficients (double frequency, double q)
{
    calculateButterworthCoefficients (frequency, q, false);
}

void ButterFilter::calculateHighPassCoefficients (double frequency, double q)
{
    calculateButterworthCoefficients (frequency, q, true);
}

void ButterFilter::calculateButterworthCoefficients (double frequency, double q, bool highPass)
{
    const auto numStages = stages.size();

    if (numStages == 0)
        return;

    const auto order = static_cast<double> (2 * numStages);
    const auto k = std::tan (juce::MathConstants<double>::pi * limitDesignFrequency (frequency, sampleRate) / sampleRate);
    const auto kSquared = k * k;

    for (size_t i = 0; i < numStages; ++i)
    {
        const auto index = static_cast<double> (i);
        // The stage's pole angle lies in the left half-plane, so d is positive for positive k. Two
        // stages give 5 pi / 8 and 9 pi / 8, hence -2 cos (theta) of about 0.77 and 1.85.
        const auto theta = juce::MathConstants<double>::pi * (2.0 * (2.0 * index + 1.0) + order - 1.0) / (2.0 * order);
        const auto stageQ = std::pow (q * q, 1.0 / std::pow (index + 1.0, index + 1.0));
        const auto d = -2.0 * std::cos (theta) * k / stageQ;

        // The low-pass has unit gain at 0 Hz (4 k^2 over 4 k^2), the high-pass at half the sample
        // rate (4 over 4).
        std::array<double, 3> b = highPass ? std::array<double, 3> { 1.0, -2.0, 1.0 }
                                           : std::array<double, 3> { kSquared, 2.0 * kSquared, kSquared };
        std::array<double, 3> a { 1.0 + d + kSquared, 2.0 * kSquared - 2.0, 1.0 - d + kSquared };

        if (const auto a0 = a[0]; a0 != 0.0)
        {
            for (auto& coefficient : b)
                coefficient /= a0;
            for (auto& coefficient : a)
                coefficient /= a0;
        }

        stages[i].setDesign (b, a);
    }
}

std::complex<double> ButterFilter::calculateFoSPole (size_t m, double) const
{
    const auto n = static_cast<double> (stages.size());
    // Poles m and n + 1 - m are conjugates, which the band designs' pairing relies on: two stages
    // give 3 pi / 4 and 5 pi / 4.
    return unitPole (juce::MathConstants<double>::pi * (2.0 * static_cast<double> (m) + n - 1.0) / (2.0 * n));
}

std::pair<std::complex<double>, std::complex<double>> ButterFilter::calculateSoSPole (size_t m, double) const
{
    const auto order = static_cast<double> (2 * stages.size());
    const auto index = static_cast<double> (m);
    return { unitPole (juce::MathConstants<double>::pi * (2.0 * index + order - 1.0) / (2.0 * order)),
             unitPole (juce::MathConstants<double>::pi * (2.0 * (order - index + 1.0) + order - 1.0) / (2.0 * order)) };
}

} // namespace kra::dsp
