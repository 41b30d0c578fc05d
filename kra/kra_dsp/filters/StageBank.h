#pragma once

namespace kra::dsp
{
/** Runs up to 16 cascades of up to 4 stages side by side, one sample of
    every cascade at a time, with their states and ramps laid out lane by
    lane so that the compiler can vectorise across cascades. The result is
    bit for bit what processStages() gives for each cascade alone.

    The bank is scratch space: the stages are read at the start of process()
    and written back at its end, and keep all state, so one bank serves any
    number of cascade effects that run one after another. Audio thread;
    nothing here allocates.
*/
class StageBank
{
public:
    static constexpr size_t MaxCascades = 16;
    static constexpr size_t MaxStages = 4;

    /** Runs samples[c][0 .. numSamples) through cascades[c] in place. A
        cascade without stages leaves its samples alone; cascades longer than
        MaxStages, or of another length than the first, run on their own. */
    void process (std::span<std::vector<Stage>* const> cascades, std::span<float* const> samples, size_t numSamples) noexcept;

    /** The reference: one cascade alone, one sample through all its stages
        at a time. */
    static void processAlone (std::vector<Stage>& stages, float* samples, size_t numSamples) noexcept;

private:
    using Lane = std::array<double, MaxCascades>;

    /** Four lanes as one value of the compiler's vector extension: the
        scalar IEEE arithmetic of every lane, in one AVX2 register or two
        SSE2 ones. */
    typedef double DoubleVector __attribute__ ((vector_size (32)));
    static constexpr size_t VectorWidth = 4;
    static_assert (MaxCascades % VectorWidth == 0, "the lanes must fill whole vectors");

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

        std::array<std::pair<Ramps*, LinearRamp StateVariableCoefficients::*>, 5> ramps() noexcept;
    };

    /** What a stage runs one sample on, four lanes of it. */
    struct StageCoefficients
    {
        DoubleVector gain, stateWeight, denominator, twoGain, highPassGain, bandPassGain, lowPassGain;
    };

    /** The side-by-side loops, over runs of L lanes at a time. */
    template <size_t L>
    struct Pipelines;

    template <KernelPath Path>
    void processSideBySide (std::span<std::vector<Stage>* const> cascades, std::span<float* const> samples, size_t numSamples) noexcept;

    static void gather (const Stage& stage, StageLanes& l, size_t lane) noexcept;
    static void scatter (Stage& stage, StageLanes& l, size_t lane) noexcept;
    static void clearLane (StageLanes& l, size_t lane) noexcept;

    void runBaseline (size_t numSamples) noexcept;
    KRA_DSP_TARGET_AVX2 void runAvx2 (size_t numSamples) noexcept;

    std::array<StageLanes, MaxStages> lanes {};
    std::array<std::array<StageCoefficients, MaxCascades / VectorWidth>, MaxStages> still {};
    std::array<float*, MaxCascades> laneSamples {};
    // The side-by-side run in progress: its stage count and its cascades.
    size_t numStages = 0;
    size_t numLanes = 0;
};

} // namespace kra::dsp
