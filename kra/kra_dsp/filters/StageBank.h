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

        // The lanes beyond the cascades, up to the vectors' width, run on
        // zeros: a still, silent stage. The loops read no further.
        for (size_t s = 0; s < numStages; ++s)
            for (auto lane = numLanes; lane < laneCountFor (numLanes); ++lane)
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

    /** The lanes the loops run for numLanes cascades: 4, 8 or 16. */
    static constexpr size_t laneCountFor (size_t numLanes) noexcept { return numLanes <= 4 ? 4 : (numLanes <= 8 ? 8 : 16); }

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

    /** What stage s runs one sample on, four lanes of it. */
    struct StageCoefficients
    {
        DoubleVector gain, stateWeight, denominator, twoGain, highPassGain, bandPassGain, lowPassGain;
    };

    /** The coefficients from the ramps' values gain and r, by the
        expressions of Stage::process(). */
    KRA_DSP_ALWAYS_INLINE static StageCoefficients
        coefficientsFrom (DoubleVector gain, DoubleVector r, DoubleVector highPassGain, DoubleVector bandPassGain, DoubleVector lowPassGain) noexcept
    {
        return { gain, 2.0 * r + gain, 1.0 + 2.0 * r * gain + gain * gain, 2.0 * gain, highPassGain, bandPassGain, lowPassGain };
    }

    /** Calls f (std::integral_constant<size_t, N>) for the runtime stage
        count, so that the stage loops unroll and the states stay in
        registers. */
    template <typename F>
    KRA_DSP_ALWAYS_INLINE static void withStageCount (size_t numStages, F&& f) noexcept
    {
        [&]<size_t... I> (std::index_sequence<I...>) KRA_DSP_INLINE_LAMBDA {
            ((numStages == I + 1 ? (f (std::integral_constant<size_t, I + 1> {}), true) : false) || ...);
        }(std::make_index_sequence<MaxStages> {});
    }

    /** Runs samples [start, start + length) through the numStages stages as a
        staggered pipeline: on each step stage s takes the sample stage s - 1
        gave out on the step before, so the stages' recurrences run side by
        side instead of each waiting on the one before it. Every stage still
        sees its samples in order and steps its own ramps once per sample,
        so the bits are those of one sample through all stages at a time.

        coefficientsOf (s, v) steps stage s's ramps of lanes 4v to 4v + 3 once
        and gives the coefficients of that sample. */
    template <size_t L, typename CoefficientsOf>
    KRA_DSP_ALWAYS_INLINE void runPipeline (size_t numLanes, size_t numStages, size_t start, size_t length, CoefficientsOf&& coefficientsOf) noexcept
    {
        if (length == 0)
            return;

        withStageCount (numStages, [&] (auto stageCount) KRA_DSP_INLINE_LAMBDA { runPipeline<L, decltype (stageCount)::value> (numLanes, start, length, coefficientsOf); });
    }

    template <size_t L, size_t N, typename CoefficientsOf>
    KRA_DSP_ALWAYS_INLINE void runPipeline (size_t numLanes, size_t start, size_t length, CoefficientsOf& coefficientsOf) noexcept
    {
        constexpr auto V = L / VectorWidth;
        using Lanes = std::array<DoubleVector, V>;

        std::array<Lanes, N> state1, state2;
        // x[s]: the sample waiting for stage s; x[N]: the last stage's output.
        std::array<Lanes, N + 1> x {};

        for (size_t s = 0; s < N; ++s)
            for (size_t v = 0; v < V; ++v)
            {
                state1[s][v] = load (lanes[s].state1, v);
                state2[s][v] = load (lanes[s].state2, v);
            }

        // The lanes beyond the cascades read the first one's samples, run on
        // zero coefficients and write nothing.
        std::array<const float*, L> inputs {};

        for (size_t lane = 0; lane < L; ++lane)
            inputs[lane] = (lane < numLanes ? laneSamples[lane] : laneSamples[0]) + start;

        constexpr auto last = N - 1;

        for (size_t i = 0; i < length + last; ++i)
        {
            if (i < length)
                for (size_t v = 0; v < V; ++v)
                {
                    const auto* in = inputs.data() + v * VectorWidth;
                    x[0][v] = DoubleVector { static_cast<double> (in[0][i]),
                                             static_cast<double> (in[1][i]),
                                             static_cast<double> (in[2][i]),
                                             static_cast<double> (in[3][i]) };
                }

            const auto lowest = i < length ? 0 : i - length + 1;
            const auto highest = std::min (i, last);

            // From the last stage down, so that each stage reads its input
            // before the stage before it overwrites it.
            [&]<size_t... I> (std::index_sequence<I...>) KRA_DSP_INLINE_LAMBDA {
                (runStage<N - 1 - I, V> (lowest, highest, state1, state2, x, coefficientsOf), ...);
            }(std::make_index_sequence<N> {});

            if (i >= last)
                for (size_t lane = 0; lane < numLanes; ++lane)
                    laneSamples[lane][start + i - last] = static_cast<float> (x[N][lane / VectorWidth][lane % VectorWidth]);
        }

        // Stage s took its last sample from x[s] and gave its output to
        // x[s + 1]; nothing overwrote either after that.
        for (size_t s = 0; s < N; ++s)
            for (size_t v = 0; v < V; ++v)
            {
                store (lanes[s].state1, v, state1[s][v]);
                store (lanes[s].state2, v, state2[s][v]);
                store (lanes[s].input, v, x[s][v]);
                store (lanes[s].output, v, x[s + 1][v]);
            }
    }

    template <size_t S, size_t V, typename States, typename Samples, typename CoefficientsOf>
    KRA_DSP_ALWAYS_INLINE static void
        runStage (size_t lowest, size_t highest, States& state1, States& state2, Samples& x, CoefficientsOf& coefficientsOf) noexcept
    {
        if (S < lowest || S > highest)
            return;

        for (size_t v = 0; v < V; ++v)
        {
            const auto& c = coefficientsOf (S, v);
            const auto input = x[S][v];
            const auto s1 = state1[S][v];
            const auto s2 = state2[S][v];

            const auto highPass = (input - c.stateWeight * s1 - s2) / c.denominator;
            const auto bandPass = c.gain * highPass + s1;
            const auto lowPass = c.gain * bandPass + s2;

            state1[S][v] = s1 + c.twoGain * highPass;
            state2[S][v] = s2 + c.twoGain * bandPass;
            x[S + 1][v] = c.highPassGain * highPass + c.bandPassGain * bandPass + c.lowPassGain * lowPass;
        }
    }

    template <bool RampsMayEnd, size_t L>
    KRA_DSP_ALWAYS_INLINE void runSamples (size_t numLanes, size_t numStages, size_t start, size_t length) noexcept
    {
        runPipeline<L> (numLanes, numStages, start, length, [this] (size_t s, size_t v) KRA_DSP_INLINE_LAMBDA {
            auto& l = lanes[s];
            const auto next = [v] (Ramps& ramp) KRA_DSP_INLINE_LAMBDA {
                if constexpr (RampsMayEnd)
                {
                    DoubleVector value;

                    for (size_t k = 0; k < VectorWidth; ++k)
                        value[k] = nextValue (ramp, v * VectorWidth + k);

                    return value;
                }
                else
                {
                    const auto value = load (ramp.current, v) + load (ramp.increment, v);
                    store (ramp.current, v, value);
                    return value;
                }
            };

            // In the order Stage::process() steps them.
            const auto gain = next (l.g);
            const auto r = next (l.damping);
            const auto highPassGain = next (l.highPassGain);
            const auto bandPassGain = next (l.bandPassGain);
            const auto lowPassGain = next (l.lowPassGain);
            return coefficientsFrom (gain, r, highPassGain, bandPassGain, lowPassGain);
        });
    }

    /** No ramp runs: every coefficient is its target, so the coefficients
        are the same on every sample and are computed once. */
    template <size_t L>
    KRA_DSP_ALWAYS_INLINE void runStill (size_t numLanes, size_t numStages, size_t start, size_t length) noexcept
    {
        for (size_t s = 0; s < numStages; ++s)
        {
            auto& l = lanes[s];

            for (size_t v = 0; v < L / VectorWidth; ++v)
                still[s][v] = coefficientsFrom (load (l.g.target, v),
                                                load (l.damping.target, v),
                                                load (l.highPassGain.target, v),
                                                load (l.bandPassGain.target, v),
                                                load (l.lowPassGain.target, v));
        }

        runPipeline<L> (numLanes, numStages, start, length, [this] (size_t s, size_t v) KRA_DSP_INLINE_LAMBDA -> const StageCoefficients& { return still[s][v]; });
    }

    std::array<StageLanes, MaxStages> lanes {};
    std::array<std::array<StageCoefficients, MaxCascades / VectorWidth>, MaxStages> still {};
    std::array<float*, MaxCascades> laneSamples {};
};

} // namespace kra::dsp
