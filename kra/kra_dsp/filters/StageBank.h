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

        // A single cascade has nothing to run beside it: the plain loop is
        // the faster one there, with the same bits.
        if (getKernelPath() == KernelPath::Plain || numCascades == 1)
        {
            for (size_t c = 0; c < numCascades; ++c)
                for (size_t n = 0; n < numSamples; ++n)
                    samples[c][n] = processStages (*cascades[c], samples[c][n]);

            return;
        }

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

        // The lanes beyond the cascades run on zeros: a still, silent stage.
        carried = {};

        for (size_t s = 0; s < numStages; ++s)
            for (auto lane = numLanes; lane < MaxCascades; ++lane)
                clearLane (lanes[s], lane);

        if (getKernelPath() == KernelPath::Avx2)
            runAvx2 (numLanes, numStages, numSamples);
        else
            runBaseline (numLanes, numStages, numSamples);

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

    /** Four lanes as one value of the compiler's vector extension: the
        scalar IEEE arithmetic of every lane, in one AVX2 register or two
        SSE2 ones. */
    typedef double DoubleVector __attribute__ ((vector_size (32)));
    static constexpr size_t VectorWidth = 4;

    KRA_DSP_ALWAYS_INLINE static DoubleVector load (const Lane& lane, size_t v) noexcept
    {
        DoubleVector value;
        std::memcpy (&value, lane.data() + v * VectorWidth, sizeof (value));
        return value;
    }

    KRA_DSP_ALWAYS_INLINE static void store (Lane& lane, size_t v, DoubleVector value) noexcept
    {
        std::memcpy (lane.data() + v * VectorWidth, &value, sizeof (value));
    }

    struct Ramps
    {
        Lane current, target, step, countdown;
        // What a step adds while no ramp ends: the step while running, and
        // -0.0 otherwise, which leaves every value (-0.0 included) as it is.
        Lane increment;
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

    static void clearLane (StageLanes& l, size_t lane) noexcept
    {
        l.input[lane] = l.state1[lane] = l.state2[lane] = l.output[lane] = 0.0;

        for (const auto& ramps : l.ramps())
            ramps.first->current[lane] = ramps.first->target[lane] = ramps.first->step[lane] = ramps.first->countdown[lane]
                = ramps.first->increment[lane] = 0.0;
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

    // One step of LinearRamp::getNextValue() for a sample on which a ramp
    // may end: while no ramp runs, current equals target.
    static double nextValue (Ramps& ramp, size_t lane) noexcept
    {
        const auto countdown = ramp.countdown[lane];
        const auto value = countdown > 1.0 ? ramp.current[lane] + ramp.step[lane] : ramp.target[lane];
        ramp.current[lane] = value;
        ramp.countdown[lane] = std::max (countdown - 1.0, 0.0);
        return value;
    }

    // A step on which no ramp ends: a plain addition, with no choice to make,
    // so that the lane loop vectorises.
    static double nextValueWithinRamp (Ramps& ramp, size_t lane) noexcept
    {
        const auto value = ramp.current[lane] + ramp.increment[lane];
        ramp.current[lane] = value;
        return value;
    }

    // The loops below run over a fixed number of lanes L (4, 8 or 16, at
    // least the cascades in use), so that they vectorise without remainders.
    template <size_t L, typename Step>
    KRA_DSP_ALWAYS_INLINE void forEachRamp (size_t numStages, Step&& step) noexcept
    {
        for (size_t s = 0; s < numStages; ++s)
            for (const auto& ramps : lanes[s].ramps())
                for (size_t lane = 0; lane < L; ++lane)
                    step (*ramps.first, lane);
    }

    /** How many samples from now every ramp either keeps running or stays
        still: 0 when one ends on the next sample. */
    template <size_t L>
    KRA_DSP_ALWAYS_INLINE size_t samplesWithoutRampEnd (size_t numStages, size_t limit) noexcept
    {
        auto samples = static_cast<double> (limit);

        forEachRamp<L> (numStages, [&samples] (Ramps& ramp, size_t lane) {
            if (ramp.countdown[lane] > 0.0)
                samples = std::min (samples, ramp.countdown[lane] - 1.0);
        });

        return static_cast<size_t> (samples);
    }

    template <size_t L>
    KRA_DSP_ALWAYS_INLINE void updateIncrements (size_t numStages) noexcept
    {
        forEachRamp<L> (numStages, [] (Ramps& ramp, size_t lane) {
            ramp.increment[lane] = ramp.countdown[lane] > 0.0 ? ramp.step[lane] : -0.0;
        });
    }

    template <size_t L>
    KRA_DSP_ALWAYS_INLINE bool anyRampRunning (size_t numStages) noexcept
    {
        auto running = false;
        forEachRamp<L> (numStages, [&running] (Ramps& ramp, size_t lane) { running = running || ramp.countdown[lane] > 0.0; });
        return running;
    }

    void runBaseline (size_t numLanes, size_t numStages, size_t numSamples) noexcept
    {
        runForLaneCount (numLanes, numStages, numSamples);
    }

    KRA_DSP_TARGET_AVX2 void runAvx2 (size_t numLanes, size_t numStages, size_t numSamples) noexcept
    {
        runForLaneCount (numLanes, numStages, numSamples);
    }

    KRA_DSP_ALWAYS_INLINE void runForLaneCount (size_t numLanes, size_t numStages, size_t numSamples) noexcept
    {
        if (numLanes <= 4)
            run<4> (numLanes, numStages, numSamples);
        else if (numLanes <= 8)
            run<8> (numLanes, numStages, numSamples);
        else
            run<16> (numLanes, numStages, numSamples);
    }

    template <size_t L>
    KRA_DSP_ALWAYS_INLINE void run (size_t numLanes, size_t numStages, size_t numSamples) noexcept
    {
        if (! anyRampRunning<L> (numStages))
            return runStill<L> (numLanes, numStages, 0, numSamples);

        updateIncrements<L> (numStages);

        for (size_t n = 0; n < numSamples;)
        {
            const auto segment = samplesWithoutRampEnd<L> (numStages, numSamples - n);

            if (segment == 0)
            {
                runSamples<true, L> (numLanes, numStages, n, 1);
                ++n;

                if (! anyRampRunning<L> (numStages))
                    return runStill<L> (numLanes, numStages, n, numSamples - n);

                updateIncrements<L> (numStages);
                continue;
            }

            runSamples<false, L> (numLanes, numStages, n, segment);

            forEachRamp<L> (numStages, [segment] (Ramps& ramp, size_t lane) {
                ramp.countdown[lane] = std::max (ramp.countdown[lane] - static_cast<double> (segment), 0.0);
            });

            n += segment;
        }
    }

    /** Runs samples [start, start + length) through the stages as a
        staggered pipeline: on each step stage s takes the sample stage s - 1
        gave out on the step before, so the stages' recurrences run side by
        side instead of each waiting on the one before it. Every stage still
        sees its samples in order and steps its own ramps once per sample,
        so the bits are those of one sample through all stages at a time.

        stageStep (s, input, output) runs stage s on one sample of every lane. */
    template <typename StageStep>
    KRA_DSP_ALWAYS_INLINE void runStaggered (size_t numLanes, size_t numStages, size_t start, size_t length, StageStep&& stageStep) noexcept
    {
        if (length == 0)
            return;

        const auto last = numStages - 1;

        for (size_t i = 0; i < length + last; ++i)
        {
            if (i < length)
                for (size_t lane = 0; lane < numLanes; ++lane)
                    carried[0][lane] = static_cast<double> (laneSamples[lane][start + i]);

            const auto lowest = i < length ? 0 : i - length + 1;
            const auto highest = std::min (i, last);

            // From the last stage down, so that each stage reads its input
            // before the stage before it overwrites it.
            for (auto s = highest + 1; s-- > lowest;)
                stageStep (s, carried[s], carried[s + 1]);

            if (i >= last)
                for (size_t lane = 0; lane < numLanes; ++lane)
                    laneSamples[lane][start + i - last] = static_cast<float> (carried[numStages][lane]);
        }
    }

    template <bool RampsMayEnd, size_t L>
    KRA_DSP_ALWAYS_INLINE void runSamples (size_t numLanes, size_t numStages, size_t start, size_t length) noexcept
    {
        const auto next = [] (Ramps& ramp, size_t lane) {
            if constexpr (RampsMayEnd)
                return nextValue (ramp, lane);
            else
                return nextValueWithinRamp (ramp, lane);
        };

        if constexpr (RampsMayEnd)
        {
            // One sample at most: the lanes one by one.
            runStaggered (numLanes, numStages, start, length, [this, &next] (size_t s, const Lane& in, Lane& out) {
                auto& l = lanes[s];

                for (size_t lane = 0; lane < L; ++lane)
                {
                    const auto gain = next (l.g, lane);
                    const auto r = next (l.damping, lane);
                    const auto highPassGain = next (l.highPassGain, lane);
                    const auto bandPassGain = next (l.bandPassGain, lane);
                    const auto lowPassGain = next (l.lowPassGain, lane);

                    const auto input = in[lane];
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
                    out[lane] = output;
                }
            });
        }
        else
        {
            runStaggered (numLanes, numStages, start, length, [this] (size_t s, const Lane& in, Lane& out) {
                auto& l = lanes[s];
                const auto step = [] (Ramps& ramp, size_t v) {
                    const auto value = load (ramp.current, v) + load (ramp.increment, v);
                    store (ramp.current, v, value);
                    return value;
                };

                for (size_t v = 0; v < L / VectorWidth; ++v)
                {
                    const auto gain = step (l.g, v);
                    const auto r = step (l.damping, v);
                    const auto highPassGain = step (l.highPassGain, v);
                    const auto bandPassGain = step (l.bandPassGain, v);
                    const auto lowPassGain = step (l.lowPassGain, v);

                    const auto input = load (in, v);
                    const auto state1 = load (l.state1, v);
                    const auto state2 = load (l.state2, v);

                    const auto highPass = (input - (2.0 * r + gain) * state1 - state2) / (1.0 + 2.0 * r * gain + gain * gain);
                    const auto bandPass = gain * highPass + state1;
                    const auto lowPass = gain * bandPass + state2;

                    store (l.state1, v, state1 + 2.0 * gain * highPass);
                    store (l.state2, v, state2 + 2.0 * gain * bandPass);
                    store (l.input, v, input);

                    const auto output = highPassGain * highPass + bandPassGain * bandPass + lowPassGain * lowPass;
                    store (l.output, v, output);
                    store (out, v, output);
                }
            });
        }
    }

    /** No ramp runs: every coefficient is its target, so the terms that
        depend on coefficients alone are the same on every sample and are
        computed once, by the same expressions as in runSamples(). */
    template <size_t L>
    KRA_DSP_ALWAYS_INLINE void runStill (size_t numLanes, size_t numStages, size_t start, size_t length) noexcept
    {
        for (size_t s = 0; s < numStages; ++s)
        {
            auto& l = lanes[s];
            auto& c = still[s];

            for (size_t lane = 0; lane < L; ++lane)
            {
                const auto gain = l.g.target[lane];
                const auto r = l.damping.target[lane];
                c.gain[lane] = gain;
                c.stateWeight[lane] = 2.0 * r + gain;
                c.denominator[lane] = 1.0 + 2.0 * r * gain + gain * gain;
                c.twoGain[lane] = 2.0 * gain;
            }
        }

        runStaggered (numLanes, numStages, start, length, [this] (size_t s, const Lane& in, Lane& out) {
            auto& l = lanes[s];
            const auto& c = still[s];

            for (size_t v = 0; v < L / VectorWidth; ++v)
            {
                const auto gain = load (c.gain, v);
                const auto twoGain = load (c.twoGain, v);
                const auto input = load (in, v);
                const auto state1 = load (l.state1, v);
                const auto state2 = load (l.state2, v);

                const auto highPass = (input - load (c.stateWeight, v) * state1 - state2) / load (c.denominator, v);
                const auto bandPass = gain * highPass + state1;
                const auto lowPass = gain * bandPass + state2;

                store (l.state1, v, state1 + twoGain * highPass);
                store (l.state2, v, state2 + twoGain * bandPass);
                store (l.input, v, input);

                const auto output = load (l.highPassGain.target, v) * highPass + load (l.bandPassGain.target, v) * bandPass
                                    + load (l.lowPassGain.target, v) * lowPass;
                store (l.output, v, output);
                store (out, v, output);
            }
        });
    }

    struct StillCoefficients
    {
        Lane gain, stateWeight, denominator, twoGain;
    };

    std::array<StageLanes, MaxStages> lanes {};
    std::array<StillCoefficients, MaxStages> still {};
    std::array<float*, MaxCascades> laneSamples {};
    // carried[s]: the sample waiting for stage s; carried[numStages]: the
    // last stage's output.
    std::array<Lane, MaxStages + 1> carried {};
};

} // namespace kra::dsp
