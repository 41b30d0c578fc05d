namespace kra::dsp
{
namespace
{
// The lanes one run of the pipeline takes. The baseline copy runs the
// cascades eight at a time. The AVX2 copy runs them all in one run of 4, 8
// or 16 lanes: with one width, runs of four leave each division waiting on
// the one before, and sixteen lanes for four cascades are four times the
// work, both 25 to 40 % slower in the benchmarks.
constexpr size_t BaselineLanes = 8;

constexpr size_t avx2LanesPerRun (size_t numLanes) noexcept
{
    return numLanes <= 4 ? 4 : (numLanes <= 8 ? 8 : 16);
}
} // namespace

auto StageBank::StageLanes::ramps() noexcept -> std::array<std::pair<Ramps*, LinearRamp StateVariableCoefficients::*>, 5>
{
    return { { { &g, &StateVariableCoefficients::g },
               { &damping, &StateVariableCoefficients::damping },
               { &highPassGain, &StateVariableCoefficients::highPassGain },
               { &bandPassGain, &StateVariableCoefficients::bandPassGain },
               { &lowPassGain, &StateVariableCoefficients::lowPassGain } } };
}

void StageBank::process (std::span<std::vector<Stage>* const> cascades, std::span<float* const> samples, size_t numSamples) noexcept
{
    const auto numCascades = std::min ({ cascades.size(), samples.size(), MaxCascades });
    const auto plain = [&] {
        for (size_t c = 0; c < numCascades; ++c)
            processAlone (*cascades[c], samples[c], numSamples);
    };

    // A single cascade has nothing to run beside it: the plain loop is the
    // faster one there, with the same bits.
    if (numCascades == 1)
        return plain();

    dispatchKernel (plain,
                    [&] { processSideBySide<KernelPath::Baseline> (cascades.first (numCascades), samples, numSamples); },
                    [&] { processSideBySide<KernelPath::Avx2> (cascades.first (numCascades), samples, numSamples); });
}

void StageBank::processAlone (std::vector<Stage>& stages, float* samples, size_t numSamples) noexcept
{
    for (size_t n = 0; n < numSamples; ++n)
        samples[n] = processStages (stages, samples[n]);
}

template <KernelPath Path>
void StageBank::processSideBySide (std::span<std::vector<Stage>* const> cascades, std::span<float* const> samples, size_t numSamples) noexcept
{
    numStages = 0;
    numLanes = 0;

    for (size_t c = 0; c < cascades.size(); ++c)
    {
        auto& stages = *cascades[c];

        if (stages.empty())
            continue;

        if (numStages == 0 && stages.size() <= MaxStages)
            numStages = stages.size();

        if (stages.size() != numStages)
        {
            processAlone (stages, samples[c], numSamples);
            continue;
        }

        for (size_t s = 0; s < numStages; ++s)
            gather (stages[s], lanes[s], numLanes);

        laneSamples[numLanes++] = samples[c];
    }

    if (numLanes == 0)
        return;

    // The lanes beyond the cascades, up to a whole run, run on zeros: a
    // still, silent stage. The loops read no further.
    const auto lanesPerRun = Path == KernelPath::Avx2 ? avx2LanesPerRun (numLanes) : BaselineLanes;
    const auto paddedLanes = (numLanes + lanesPerRun - 1) / lanesPerRun * lanesPerRun;

    for (size_t s = 0; s < numStages; ++s)
        for (auto lane = numLanes; lane < paddedLanes; ++lane)
            clearLane (lanes[s], lane);

    if constexpr (Path == KernelPath::Avx2)
        runAvx2 (numSamples);
    else
        runBaseline (numSamples);

    size_t lane = 0;

    for (size_t c = 0; c < cascades.size(); ++c)
    {
        auto& stages = *cascades[c];

        if (stages.empty() || stages.size() != numStages)
            continue;

        for (size_t s = 0; s < numStages; ++s)
            scatter (stages[s], lanes[s], lane);

        ++lane;
    }
}

void StageBank::gather (const Stage& stage, StageLanes& l, size_t lane) noexcept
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

void StageBank::scatter (Stage& stage, StageLanes& l, size_t lane) noexcept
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

void StageBank::clearLane (StageLanes& l, size_t lane) noexcept
{
    l.input[lane] = l.state1[lane] = l.state2[lane] = l.output[lane] = 0.0;

    for (const auto& ramps : l.ramps())
        ramps.first->current[lane] = ramps.first->target[lane] = ramps.first->step[lane] = ramps.first->countdown[lane]
            = ramps.first->increment[lane] = 0.0;
}

/** The loops of one run of L lanes. Everything here is inlined into the
    copy of each instruction set: none calls across them. */
template <size_t L>
struct StageBank::Pipelines
{
    static_assert (L % VectorWidth == 0 && MaxCascades % L == 0, "a run of lanes fills whole vectors, and the bank whole runs");
    static constexpr size_t V = L / VectorWidth;
    using Lanes = std::array<DoubleVector, V>;

    KRA_DSP_ALWAYS_INLINE static void run (StageBank& bank, size_t numSamples) noexcept
    {
        for (size_t first = 0; first < bank.numLanes; first += L)
            runLanes (bank, first, numSamples);
    }

    /** All lanes in one run from lane 0, for an L that holds them: with the
        offset a constant, every lane is a fixed offset into the bank. An
        offset known only at run time costs the AVX2 copy 5 to 7 % in the
        gliding cases. */
    KRA_DSP_ALWAYS_INLINE static void runInOne (StageBank& bank, size_t numSamples) noexcept
    {
        runLanes (bank, 0, numSamples);
    }

    /** Lanes [first, first + L), in segments over which every ramp either
        runs or stays still; a sample on which one ends goes through the
        scalar stage, which makes the choice each ramp needs. */
    KRA_DSP_ALWAYS_INLINE static void runLanes (StageBank& bank, size_t first, size_t numSamples) noexcept
    {
        if (! anyRampRunning (bank, first))
            return runStill (bank, first, 0, numSamples);

        updateIncrements (bank, first);

        for (size_t n = 0; n < numSamples;)
        {
            const auto segment = samplesWithoutRampEnd (bank, first, numSamples - n);

            if (segment == 0)
            {
                stepAlone (bank, first, n);
                ++n;

                if (! anyRampRunning (bank, first))
                    return runStill (bank, first, n, numSamples - n);

                updateIncrements (bank, first);
                continue;
            }

            runRamping (bank, first, n, segment);

            forEachRamp (bank, first, [segment] (Ramps& ramp, size_t lane) KRA_DSP_INLINE_LAMBDA {
                const auto left = ramp.countdown[lane] - static_cast<double> (segment);
                ramp.countdown[lane] = left > 0.0 ? left : 0.0;
            });

            n += segment;
        }
    }

    template <typename Step>
    KRA_DSP_ALWAYS_INLINE static void forEachRamp (StageBank& bank, size_t first, Step&& step) noexcept
    {
        for (size_t s = 0; s < bank.numStages; ++s)
            for (auto* ramps : { &bank.lanes[s].g, &bank.lanes[s].damping, &bank.lanes[s].highPassGain, &bank.lanes[s].bandPassGain,
                                 &bank.lanes[s].lowPassGain })
                for (size_t lane = first; lane < first + L; ++lane)
                    step (*ramps, lane);
    }

    /** How many samples from now every ramp either keeps running or stays
        still: 0 when one ends on the next sample. */
    KRA_DSP_ALWAYS_INLINE static size_t samplesWithoutRampEnd (StageBank& bank, size_t first, size_t limit) noexcept
    {
        auto samples = static_cast<double> (limit);

        forEachRamp (bank, first, [&samples] (Ramps& ramp, size_t lane) KRA_DSP_INLINE_LAMBDA {
            const auto countdown = ramp.countdown[lane];

            if (countdown > 0.0 && countdown - 1.0 < samples)
                samples = countdown - 1.0;
        });

        return static_cast<size_t> (samples);
    }

    KRA_DSP_ALWAYS_INLINE static void updateIncrements (StageBank& bank, size_t first) noexcept
    {
        forEachRamp (bank, first, [] (Ramps& ramp, size_t lane) KRA_DSP_INLINE_LAMBDA {
            ramp.increment[lane] = ramp.countdown[lane] > 0.0 ? ramp.step[lane] : -0.0;
        });
    }

    KRA_DSP_ALWAYS_INLINE static bool anyRampRunning (StageBank& bank, size_t first) noexcept
    {
        auto running = false;
        forEachRamp (bank, first, [&running] (Ramps& ramp, size_t lane) KRA_DSP_INLINE_LAMBDA { running = running || ramp.countdown[lane] > 0.0; });
        return running;
    }

    /** One sample of the run's cascades through the scalar stage, each ramp
        stepped as LinearRamp::getNextValue() steps it (while no ramp runs,
        current equals target). */
    KRA_DSP_ALWAYS_INLINE static void stepAlone (StageBank& bank, size_t first, size_t sample) noexcept
    {
        const auto next = [] (Ramps& ramp, size_t lane) KRA_DSP_INLINE_LAMBDA {
            const auto countdown = ramp.countdown[lane];
            const auto value = countdown > 1.0 ? ramp.current[lane] + ramp.step[lane] : ramp.target[lane];
            ramp.current[lane] = value;
            ramp.countdown[lane] = countdown > 1.0 ? countdown - 1.0 : 0.0;
            return value;
        };
        const auto end = first + L < bank.numLanes ? first + L : bank.numLanes;

        for (auto lane = first; lane < end; ++lane)
        {
            auto value = static_cast<double> (bank.laneSamples[lane][sample]);

            for (size_t s = 0; s < bank.numStages; ++s)
            {
                auto& l = bank.lanes[s];
                // In the order Stage::process() steps them.
                const auto gain = next (l.g, lane);
                const auto r = next (l.damping, lane);
                const auto highPassGain = next (l.highPassGain, lane);
                const auto bandPassGain = next (l.bandPassGain, lane);
                const auto lowPassGain = next (l.lowPassGain, lane);

                l.input[lane] = value;
                value = Stage::run (value, l.state1[lane], l.state2[lane], gain, r, highPassGain, bandPassGain, lowPassGain);
                l.output[lane] = value;
            }

            bank.laneSamples[lane][sample] = static_cast<float> (value);
        }
    }

    // Vectors pass by reference only: see FloatLanes::map.
    KRA_DSP_ALWAYS_INLINE static void load (DoubleVector& value, const Lane& lane, size_t v) noexcept
    {
        std::memcpy (&value, lane.data() + v * VectorWidth, sizeof (value));
    }

    KRA_DSP_ALWAYS_INLINE static void store (Lane& lane, size_t v, const DoubleVector& value) noexcept
    {
        std::memcpy (lane.data() + v * VectorWidth, &value, sizeof (value));
    }

    /** The coefficients from the ramps' values gain and r, by the
        expressions of Stage::process(). */
    KRA_DSP_ALWAYS_INLINE static void coefficientsFrom (StageCoefficients& c, const DoubleVector& gain, const DoubleVector& r) noexcept
    {
        c.gain = gain;
        c.stateWeight = 2.0 * r + gain;
        c.denominator = 1.0 + 2.0 * r * gain + gain * gain;
        c.twoGain = 2.0 * gain;
    }

    /** The stage count as a constant, so that the stage loops unroll and
        the states stay in registers. */
    template <typename F>
    KRA_DSP_ALWAYS_INLINE static void withStageCount (size_t numStages, F&& f) noexcept
    {
        [&]<size_t... I> (std::index_sequence<I...>) KRA_DSP_INLINE_LAMBDA {
            ((numStages == I + 1 ? (f (std::integral_constant<size_t, I + 1> {}), true) : false) || ...);
        }(std::make_index_sequence<MaxStages> {});
    }

    /** No ramp runs: every coefficient is its target, so the coefficients
        are the same on every sample and are computed once. */
    KRA_DSP_ALWAYS_INLINE static void runStill (StageBank& bank, size_t first, size_t start, size_t length) noexcept
    {
        const auto vectors = first / VectorWidth;

        for (size_t s = 0; s < bank.numStages; ++s)
        {
            auto& l = bank.lanes[s];

            for (size_t v = 0; v < V; ++v)
            {
                auto& c = bank.still[s][vectors + v];
                DoubleVector gain, r;
                load (gain, l.g.target, vectors + v);
                load (r, l.damping.target, vectors + v);
                coefficientsFrom (c, gain, r);
                load (c.highPassGain, l.highPassGain.target, vectors + v);
                load (c.bandPassGain, l.bandPassGain.target, vectors + v);
                load (c.lowPassGain, l.lowPassGain.target, vectors + v);
            }
        }

        withStageCount (bank.numStages, [&] (auto stageCount) KRA_DSP_INLINE_LAMBDA {
            runPipeline<decltype (stageCount)::value> (bank, first, start, length, [&bank, vectors] (StageCoefficients& c, size_t s, size_t v) KRA_DSP_INLINE_LAMBDA {
                c = bank.still[s][vectors + v];
            });
        });
    }

    /** Every ramp runs or stays still throughout: each step a plain
        addition, with no choice to make, so that the lanes vectorise. */
    KRA_DSP_ALWAYS_INLINE static void runRamping (StageBank& bank, size_t first, size_t start, size_t length) noexcept
    {
        const auto vectors = first / VectorWidth;

        withStageCount (bank.numStages, [&] (auto stageCount) KRA_DSP_INLINE_LAMBDA {
            runPipeline<decltype (stageCount)::value> (bank, first, start, length, [&bank, vectors] (StageCoefficients& c, size_t s, size_t v) KRA_DSP_INLINE_LAMBDA {
                auto& l = bank.lanes[s];
                const auto step = [v = vectors + v] (DoubleVector& value, Ramps& ramp) KRA_DSP_INLINE_LAMBDA {
                    DoubleVector increment;
                    load (value, ramp.current, v);
                    load (increment, ramp.increment, v);
                    value += increment;
                    store (ramp.current, v, value);
                };

                // In the order Stage::process() steps them.
                DoubleVector gain, r;
                step (gain, l.g);
                step (r, l.damping);
                step (c.highPassGain, l.highPassGain);
                step (c.bandPassGain, l.bandPassGain);
                step (c.lowPassGain, l.lowPassGain);
                coefficientsFrom (c, gain, r);
            });
        });
    }

    /** Runs samples [start, start + length) of lanes [first, first + L)
        through the N stages as a staggered pipeline: on each step stage s
        takes the sample stage s - 1 gave out on the step before, so the
        stages' recurrences run side by side instead of each waiting on the
        one before it. Every stage still sees its samples in order and steps
        its own ramps once per sample, so the bits are those of one sample
        through all stages at a time.

        coefficientsOf (c, s, v) steps stage s's ramps of the run's vector v
        once and gives c the coefficients of that sample. */
    template <size_t N, typename CoefficientsOf>
    KRA_DSP_ALWAYS_INLINE static void runPipeline (StageBank& bank, size_t first, size_t start, size_t length, CoefficientsOf&& coefficientsOf) noexcept
    {
        const auto vectors = first / VectorWidth;
        std::array<Lanes, N> state1, state2;
        // x[s]: the sample waiting for stage s; x[N]: the last stage's output.
        std::array<Lanes, N + 1> x {};

        for (size_t s = 0; s < N; ++s)
            for (size_t v = 0; v < V; ++v)
            {
                load (state1[s][v], bank.lanes[s].state1, vectors + v);
                load (state2[s][v], bank.lanes[s].state2, vectors + v);
            }

        // The lanes beyond the cascades read the first one's samples, run on
        // zero coefficients and write nothing.
        const auto lanesInUse = bank.numLanes - first < L ? bank.numLanes - first : L;
        std::array<const float*, L> inputs {};

        for (size_t lane = 0; lane < L; ++lane)
            inputs[lane] = (lane < lanesInUse ? bank.laneSamples[first + lane] : bank.laneSamples[0]) + start;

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
            const auto highest = i < last ? i : last;

            // From the last stage down, so that each stage reads its input
            // before the stage before it overwrites it.
            [&]<size_t... I> (std::index_sequence<I...>) KRA_DSP_INLINE_LAMBDA {
                (runStage<N - 1 - I> (lowest, highest, state1, state2, x, coefficientsOf), ...);
            }(std::make_index_sequence<N> {});

            if (i >= last)
                for (size_t lane = 0; lane < lanesInUse; ++lane)
                    bank.laneSamples[first + lane][start + i - last] = static_cast<float> (x[N][lane / VectorWidth][lane % VectorWidth]);
        }

        // Stage s took its last sample from x[s] and gave its output to
        // x[s + 1]; nothing overwrote either after that.
        for (size_t s = 0; s < N; ++s)
            for (size_t v = 0; v < V; ++v)
            {
                store (bank.lanes[s].state1, vectors + v, state1[s][v]);
                store (bank.lanes[s].state2, vectors + v, state2[s][v]);
                store (bank.lanes[s].input, vectors + v, x[s][v]);
                store (bank.lanes[s].output, vectors + v, x[s + 1][v]);
            }
    }

    template <size_t S, typename States, typename Samples, typename CoefficientsOf>
    KRA_DSP_ALWAYS_INLINE static void
        runStage (size_t lowest, size_t highest, States& state1, States& state2, Samples& x, CoefficientsOf& coefficientsOf) noexcept
    {
        if (S < lowest || S > highest)
            return;

        for (size_t v = 0; v < V; ++v)
        {
            StageCoefficients c;
            coefficientsOf (c, S, v);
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
};

void StageBank::runBaseline (size_t numSamples) noexcept
{
    Pipelines<BaselineLanes>::run (*this, numSamples);
}

KRA_DSP_TARGET_AVX2 void StageBank::runAvx2 (size_t numSamples) noexcept
{
    switch (avx2LanesPerRun (numLanes))
    {
        case 4:
            return Pipelines<4>::runInOne (*this, numSamples);
        case 8:
            return Pipelines<8>::runInOne (*this, numSamples);
        default:
            return Pipelines<16>::runInOne (*this, numSamples);
    }
}

} // namespace kra::dsp
