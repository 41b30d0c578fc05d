/*
 * Converts a direct-form biquad into targets for the stage's ramps from its values at DC and
 * Nyquist; a design glides only if setRampLength() ran before fromDirect().
 */
namespace kra::dsp
{
void StateVariableCoefficients::fromDirect (const std::array<double, 3>& b, const std::array<double, 3>& a) noexcept
{
    // An unstable design makes a radicand negative; the real part of its
    // principal root is then 0.
    using Complex = std::complex<double>;

    // Denominator at z = 1, then at z = -1: a = {1, 0, 0} makes both 1, so g and damping become 1.
    const auto dcSum = 1.0 + a[1] + a[2];
    const auto nyquistSum = 1.0 - a[1] + a[2];
    const auto root = std::sqrt (Complex (dcSum) * Complex (nyquistSum));

    g.setTargetValue (std::sqrt (Complex (dcSum) / Complex (nyquistSum)).real());
    damping.setTargetValue ((Complex (1.0 - a[2]) / root).real());
    // The biquad's whole response at Nyquist; lowPassGain is its response at DC.
    highPassGain.setTargetValue ((b[0] - b[1] + b[2]) / nyquistSum);
    bandPassGain.setTargetValue ((Complex (2.0 * (b[0] - b[2])) / root).real());
    lowPassGain.setTargetValue ((b[0] + b[1] + b[2]) / dcSum);
}

void StateVariableCoefficients::setRampLength (int numSteps) noexcept
{
    for (auto* ramp : { &g, &damping, &highPassGain, &bandPassGain, &lowPassGain })
        ramp->reset (numSteps);
}

} // namespace kra::dsp
