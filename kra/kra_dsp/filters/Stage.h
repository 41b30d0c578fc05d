#pragma once

namespace kra::dsp
{
/** One second-order section: its state, the direct-form coefficients of its
    last design and the ramped state-variable coefficients it runs on.

    A plain record; a new stage is all zeros, and its ramps have length 0 so
    that its first design applies at once.
*/
struct Stage
{
    /** Runs the stored input through the stage, stepping its ramps once, and
        stores the output. Audio thread. */
    void process() noexcept
    {
        const auto gain = coefficients.g.getNextValue();
        const auto r = coefficients.damping.getNextValue();
        const auto highPassGain = coefficients.highPassGain.getNextValue();
        const auto bandPassGain = coefficients.bandPassGain.getNextValue();
        const auto lowPassGain = coefficients.lowPassGain.getNextValue();
        output = run (input, state1, state2, gain, r, highPassGain, bandPassGain, lowPassGain);
    }

    /** The arithmetic of one sample through a stage with the given ramp
        values: moves the states on and returns the output. */
    KRA_DSP_ALWAYS_INLINE static double run (double input, double& state1, double& state2, double gain, double r, double highPassGain, double bandPassGain,
                       double lowPassGain) noexcept
    {
        const auto highPass = (input - (2.0 * r + gain) * state1 - state2) / (1.0 + 2.0 * r * gain + gain * gain);
        const auto bandPass = gain * highPass + state1;
        const auto lowPass = gain * bandPass + state2;

        state1 = state1 + 2.0 * gain * highPass;
        state2 = state2 + 2.0 * gain * bandPass;

        return highPassGain * highPass + bandPassGain * bandPass + lowPassGain * lowPass;
    }

    /** Clears the signal state and the stored design; the ramps stay. */
    void clear() noexcept
    {
        input = state1 = state2 = output = 0.0;
        numerator = {};
        denominator = {};
    }

    /** Stores a normalised direct-form design and aims the ramps at it. */
    void setDesign (const std::array<double, 3>& b, const std::array<double, 3>& a) noexcept
    {
        numerator = b;
        denominator = a;
        coefficients.fromDirect (b, a);

        // A stage added once the rate was known takes its first design at
        // once and glides to every later one.
        if (rampStepsAfterFirstDesign > 0)
        {
            coefficients.setRampLength (rampStepsAfterFirstDesign);
            rampStepsAfterFirstDesign = 0;
        }
    }

    double input = 0.0;
    double state1 = 0.0;
    double state2 = 0.0;
    double output = 0.0;
    std::array<double, 3> numerator {};
    std::array<double, 3> denominator {};
    StateVariableCoefficients coefficients;
    /** The ramp length the stage takes after its first design; 0 once it has. */
    int rampStepsAfterFirstDesign = 0;
};

/** Runs one sample through the stages in order, in double precision; each
    stage's output is the next one's input. With no stages the sample passes
    unchanged. Audio thread. */
inline float processStages (std::vector<Stage>& stages, float x) noexcept
{
    auto value = static_cast<double> (x);

    for (auto& stage : stages)
    {
        stage.input = value;
        stage.process();
        value = stage.output;
    }

    return static_cast<float> (value);
}

/** Gives every stage's ramps the 5 ms length of the sample rate. */
inline void setStageRampLengths (std::vector<Stage>& stages, double sampleRate) noexcept
{
    const auto steps = coefficientRampSteps (sampleRate);

    for (auto& stage : stages)
    {
        stage.coefficients.setRampLength (steps);
        stage.rampStepsAfterFirstDesign = 0;
    }
}

/** Keeps existing stages, drops the surplus and adds zeroed ones, which take
    their first design at once and the 5 ms ramps of the sample rate (when
    there is one) after it. */
inline void setStageCount (std::vector<Stage>& stages, size_t numStages, double sampleRate)
{
    const auto previous = stages.size();
    stages.resize (numStages);

    for (auto i = previous; i < numStages; ++i)
        stages[i].rampStepsAfterFirstDesign = coefficientRampSteps (sampleRate);
}

} // namespace kra::dsp
