#pragma once

namespace kra::dsp
{
/** The ramped coefficients of one topology-preserving state-variable stage.

    Every coefficient moves linearly to its target over the ramp length, so a
    new design glides in instead of clicking. The ramps start with length 0:
    targets set before the first setRampLength() apply at once.
*/
struct StateVariableCoefficients
{
    using Ramp = LinearRamp;

    /** Sets the targets from a normalised direct-form biquad (a[0] == 1). A
        target approximately equal to the present one leaves its ramp alone. */
    void fromDirect (const std::array<double, 3>& b, const std::array<double, 3>& a) noexcept;

    /** Gives every ramp a length of numSteps samples; each jumps to its target. */
    void setRampLength (int numSteps) noexcept;

    Ramp g;
    Ramp damping;
    Ramp highPassGain;
    Ramp bandPassGain;
    Ramp lowPassGain;
};

/** The ramp length of the filters' 5 ms coefficient glides, in samples. */
inline int coefficientRampSteps (double sampleRate) noexcept
{
    return static_cast<int> (std::floor (0.005 * sampleRate));
}

/** Above about 0.49 of the sample rate the prewarp loses its meaning (it turns
    negative past Nyquist), so every design frequency and band edge is capped
    there. At 44.1 kHz and above the 20 kHz top of the cutoff range is below
    the cap. */
inline double limitDesignFrequency (double frequency, double sampleRate) noexcept
{
    return std::min (frequency, 0.49 * sampleRate);
}

} // namespace kra::dsp
