namespace kra::dsp
{
namespace
{
// Relative tolerance of one epsilon, as the framework's ramps compare targets.
bool isApproximatelyEqual (double a, double b) noexcept
{
    if (a == b)
        return true;

    const auto difference = std::abs (a - b);
    return difference <= std::numeric_limits<double>::min()
           || difference <= std::numeric_limits<double>::epsilon() * std::max (std::abs (a), std::abs (b));
}

void setTarget (StateVariableCoefficients::Ramp& ramp, double target) noexcept
{
    if (! isApproximatelyEqual (target, ramp.getTargetValue()))
        ramp.setTargetValue (target);
}
} // namespace

void StateVariableCoefficients::fromDirect (const std::array<double, 3>& b, const std::array<double, 3>& a) noexcept
{
    // An unstable design makes a radicand negative; the real part of its
    // principal root is then 0.
    using Complex = std::complex<double>;

    const auto dcSum = 1.0 + a[1] + a[2];
    const auto nyquistSum = 1.0 - a[1] + a[2];
    const auto root = std::sqrt (Complex (dcSum) * Complex (nyquistSum));

    setTarget (g, std::sqrt (Complex (dcSum) / Complex (nyquistSum)).real());
    setTarget (damping, (Complex (1.0 - a[2]) / root).real());
    setTarget (highPassGain, (b[0] - b[1] + b[2]) / nyquistSum);
    setTarget (bandPassGain, (Complex (2.0 * (b[0] - b[2])) / root).real());
    setTarget (lowPassGain, (b[0] + b[1] + b[2]) / dcSum);
}

void StateVariableCoefficients::setRampLength (int numSteps) noexcept
{
    for (auto* ramp : { &g, &damping, &highPassGain, &bandPassGain, &lowPassGain })
        ramp->reset (numSteps);
}

} // namespace kra::dsp
