/*
 * Manages the cascade's stages and computes the band-pass and band-stop designs, while derived
 * classes supply the low-pass, the high-pass and the prototype poles. A band design limits and
 * prewarps the band edges, turns each prototype pole into two digital poles, then pairs these into
 * one denominator per stage. It reads the current stage count and sample rate, so a change to
 * either takes effect in the coefficients only when a design is next calculated.
 */
namespace kra::dsp
{
namespace
{
constexpr auto pi = juce::MathConstants<double>::pi;
constexpr size_t reservedPoles = 128;

std::complex<double> evaluate (const std::array<double, 3>& b, const std::array<double, 3>& a, double omega)
{
    const auto z1 = std::polar (1.0, -omega);
    const auto z2 = z1 * z1;
    return (b[0] + b[1] * z1 + b[2] * z2) / (a[0] + a[1] * z1 + a[2] * z2);
}
} // namespace

CascadedIIRFilter::CascadedIIRFilter()
{
    poles.reserve (reservedPoles);
}

CascadedIIRFilter::~CascadedIIRFilter() = default;

void CascadedIIRFilter::reset()
{
    for (auto& stage : stages)
        stage.clear();
}

void CascadedIIRFilter::setSampleRate (double newSampleRate)
{
    sampleRate = newSampleRate;
    setStageRampLengths (stages, sampleRate);
}

float CascadedIIRFilter::getNormalizer() const
{
    return 1.0f;
}

void CascadedIIRFilter::setNumStages (size_t numStages)
{
    setStageCount (stages, numStages, sampleRate);
    // Growing the list here gives it room for two poles per stage, so push_back() in the band
    // designs stays within capacity.
    poles.assign (2 * numStages, {});
}

void CascadedIIRFilter::setFilterType (Type type)
{
    switch (type)
    {
        case Type::HighPass:
            // The stored function captures this, so it is valid only as long as this object; the
            // call reaches the derived class's design.
            calculateCoefficients = [this] (double f, double q) { calculateHighPassCoefficients (f, q); };
            break;
        case Type::BandPass:
            calculateCoefficients = [this] (double f, double q) { calculateBandPassCoefficients (f, q); };
            break;
        case Type::BandStop:
            calculateCoefficients = [this] (double f, double q) { calculateBandStopCoefficients (f, q); };
            break;
        case Type::LowPass:
        default:
            calculateCoefficients = [this] (double f, double q) { calculateLowPassCoefficients (f, q); };
            break;
    }
}

void CascadedIIRFilter::calculateBandPassCoefficients (double frequency, double q)
{
    calculateBandCoefficients (frequency, q, false);
}

void CascadedIIRFilter::calculateBandStopCoefficients (double frequency, double q)
{
    calculateBandCoefficients (frequency, q, true);
}

void CascadedIIRFilter::calculateBandCoefficients (double frequency, double q, bool bandStop)
{
    const auto numStages = stages.size();

    if (numStages == 0)
        return;

    const auto sr = sampleRate;
    const auto centre = limitDesignFrequency (frequency, sr);
    const auto bandwidth = 1000.0 * q;

    // Each edge lies 1000 q Hz from the centre before clamping: 1000 Hz with q = 0.1 gives 900 and
    // 1100 Hz. With q = 2 the lower edge would be -1000 Hz and becomes 20.
    auto lower = centre - bandwidth;
    lower = lower < 20.0 ? 20.0 : std::min (lower, 19000.0);
    auto upper = centre < 20.0 ? 20.0 + bandwidth : std::min (centre + bandwidth, 20000.0);
    lower = limitDesignFrequency (lower, sr);
    upper = limitDesignFrequency (upper, sr);

    // Takes and returns Hz; it cancels the frequency warping of the bilinear transform below.
    const auto prewarp = [sr] (double x) { return (sr / pi) * std::tan (pi * x / sr); };
    const auto warpedCentre = prewarp (centre);
    const auto relativeBandwidth = (prewarp (upper) - prewarp (lower)) / (2.0 * warpedCentre);
    const auto analogCentre = 2.0 * pi * warpedCentre;
    const auto digitalCentre = 2.0 * pi * centre / sr;

    poles.clear();

    for (size_t m = 1; m <= numStages; ++m)
    {
        const auto prototype = calculateFoSPole (m, q);
        const auto c = bandStop ? relativeBandwidth / prototype : prototype * relativeBandwidth;
        // The root is complex, so a real c beyond 1 in magnitude still gives two poles, both real.
        const auto r = std::sqrt (1.0 - c * c);
        const std::complex<double> i (0.0, 1.0);

        for (const auto s : { analogCentre * (c + i * r), analogCentre * (c - i * r) })
            poles.push_back ((1.0 + s / (2.0 * sr)) / (1.0 - s / (2.0 * sr)));
    }

    for (size_t stageIndex = 0; stageIndex < numStages; ++stageIndex)
    {
        const auto z1 = poles[stageIndex];
        // Pairing from both ends joins conjugates: with two stages, pole 0 goes with 3 and 1 with
        // 2. The products are then real up to rounding, and real() drops no more than that.
        const auto z2 = poles[2 * numStages - 1 - stageIndex];
        const std::array<double, 3> a { 1.0, -(z1 + z2).real(), (z1 * z2).real() };
        std::array<double, 3> b {};

        if (bandStop)
        {
            const auto cosine = std::cos (digitalCentre);
            // At 0 Hz the numerator then sums to the same value as the denominator, while its
            // zeros sit on the centre.
            const auto scale = (1.0 + a[1] + a[2]) / (2.0 - 2.0 * cosine);
            b = { scale, -2.0 * cosine * scale, scale };
        }
        else
        {
            b = { 1.0, 0.0, -1.0 };
            const auto scale = 1.0 / std::abs (evaluate (b, a, digitalCentre));

            for (auto& coefficient : b)
                coefficient *= scale;
        }

        stages[stageIndex].setDesign (b, a);
    }
}

} // namespace kra::dsp
