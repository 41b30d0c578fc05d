#pragma once

namespace kra::dsp
{
/** Runs up to 16 cascades of stages side by side, one sample of every
    cascade at a time, with their states and ramps laid out lane by lane so
    that the compiler can vectorise across cascades. The result is bit for
    bit what processStages() gives for each cascade alone.

    The bank is scratch space: the stages are read at the start of process()
    and written back at its end, and keep all state. Audio thread; nothing
    here allocates.
*/
template <size_t MaxStages>
class StageBank
{
public:
    static constexpr size_t MaxCascades = 16;

    /** Runs samples[c][0 .. numSamples) through cascades[c] in place. A
        cascade without stages leaves its samples alone; cascades longer than
        MaxStages, or of another length than the first, run on their own. */
    void process (std::span<std::vector<Stage>* const> cascades, std::span<float* const> samples, size_t numSamples) noexcept
    {
        const auto numCascades = std::min ({ cascades.size(), samples.size(), MaxCascades });
        size_t numStages = 0;
        size_t numLanes = 0;

        for (size_t c = 0; c < numCascades; ++c)
        {
            auto& stages = *cascades[c];

            if (stages.empty())
                continue;

            if (numStages == 0 && stages.size() <= MaxStages)
                numStages = stages.size();

            if (stages.size() != numStages)
            {
                for (size_t n = 0; n < numSamples; ++n)
                    samples[c][n] = processStages (stages, samples[c][n]);

                continue;
            }

            for (size_t s = 0; s < numStages; ++s)
                gather (stages[s], lanes[s], numLanes);

            laneSamples[numLanes++] = samples[c];
        }

        if (numLanes == 0)
            return;

        run (numLanes, numStages, numSamples);

        size_t lane = 0;

        for (size_t c = 0; c < numCascades; ++c)
        {
            auto& stages = *cascades[c];

            if (stages.empty() || stages.size() != numStages)
                continue;

            for (size_t s = 0; s < numStages; ++s)
                scatter (stages[s], lanes[s], lane);

            ++lane;
        }
    }

private:
    using Lane = std::array<double, MaxCascades>;

    struct Ramps
    {
        Lane current, target, step, countdown;
    };

    struct StageLanes
    {
        Lane input, state1, state2, output;
        Ramps g, damping, highPassGain, bandPassGain, lowPassGain;

        std::array<std::pair<Ramps*, LinearRamp StateVariableCoefficients::*>, 5> ramps() noexcept
        {
            return { { { &g, &StateVariableCoefficients::g },
                       { &damping, &StateVariableCoefficients::damping },
                       { &highPassGain, &StateVariableCoefficients::highPassGain },
                       { &bandPassGain, &StateVariableCoefficients::bandPassGain },
                       { &lowPassGain, &StateVariableCoefficients::lowPassGain } } };
        }
    };

    static void gather (const Stage& stage, StageLanes& l, size_t lane) noexcept
    {
        l.input[lane] = stage.input;
        l.state1[lane] = stage.state1;
        l.state2[lane] = stage.state2;
        l.output[lane] = stage.output;

        for (const auto& [bank, member] : l.ramps())
        {
            const auto& ramp = stage.coefficients.*member;
            bank->current[lane] = ramp.current;
            bank->target[lane] = ramp.target;
            bank->step[lane] = ramp.step;
            bank->countdown[lane] = static_cast<double> (std::max (0, ramp.countdown));
        }
    }

    static void scatter (Stage& stage, StageLanes& l, size_t lane) noexcept
    {
        stage.input = l.input[lane];
        stage.state1 = l.state1[lane];
        stage.state2 = l.state2[lane];
        stage.output = l.output[lane];

        for (const auto& [bank, member] : l.ramps())
        {
            auto& ramp = stage.coefficients.*member;
            ramp.current = bank->current[lane];
            ramp.countdown = static_cast<int> (bank->countdown[lane]);
        }
    }

    // One step of LinearRamp::getNextValue() without branches: while no ramp
    // runs, current equals target, so taking the target gives the same.
    static double nextValue (Ramps& ramp, size_t lane) noexcept
    {
        const auto countdown = ramp.countdown[lane];
        const auto value = countdown > 1.0 ? ramp.current[lane] + ramp.step[lane] : ramp.target[lane];
        ramp.current[lane] = value;
        ramp.countdown[lane] = countdown > 0.0 ? countdown - 1.0 : 0.0;
        return value;
    }

    void run (size_t numLanes, size_t numStages, size_t numSamples) noexcept
    {
        Lane x {};

        for (size_t n = 0; n < numSamples; ++n)
        {
            for (size_t lane = 0; lane < numLanes; ++lane)
                x[lane] = static_cast<double> (laneSamples[lane][n]);

            for (size_t s = 0; s < numStages; ++s)
            {
                auto& l = lanes[s];

                for (size_t lane = 0; lane < numLanes; ++lane)
                {
                    const auto gain = nextValue (l.g, lane);
                    const auto r = nextValue (l.damping, lane);
                    const auto highPassGain = nextValue (l.highPassGain, lane);
                    const auto bandPassGain = nextValue (l.bandPassGain, lane);
                    const auto lowPassGain = nextValue (l.lowPassGain, lane);

                    const auto input = x[lane];
                    const auto state1 = l.state1[lane];
                    const auto state2 = l.state2[lane];

                    const auto highPass = (input - (2.0 * r + gain) * state1 - state2) / (1.0 + 2.0 * r * gain + gain * gain);
                    const auto bandPass = gain * highPass + state1;
                    const auto lowPass = gain * bandPass + state2;

                    l.state1[lane] = state1 + 2.0 * gain * highPass;
                    l.state2[lane] = state2 + 2.0 * gain * bandPass;
                    l.input[lane] = input;

                    const auto output = highPassGain * highPass + bandPassGain * bandPass + lowPassGain * lowPass;
                    l.output[lane] = output;
                    x[lane] = output;
                }
            }

            for (size_t lane = 0; lane < numLanes; ++lane)
                laneSamples[lane][n] = static_cast<float> (x[lane]);
        }
    }

    std::array<StageLanes, MaxStages> lanes {};
    std::array<float*, MaxCascades> laneSamples {};
};

} // namespace kra::dsp
