#pragma once

namespace kra::dsp
{
/** Which code the hot loops of the audio path run. Every path gives the same
    results bit for bit: the optimised loops do the plain loops' arithmetic in
    the same order per voice, only side by side across voices, and the
    AVX2 copy is compiled without contraction (no fused multiply-adds).

    Plain      the reference: one voice at a time, as the algorithms read.
    Baseline   the optimised loops for any x86-64 processor (SSE2).
    Avx2       the same loops compiled for AVX2, where the processor has it.

    The path is process-wide and read on the audio thread with a relaxed
    load; tests and benchmarks switch it between blocks.
*/
enum class KernelPath
{
    Plain,
    Baseline,
    Avx2
};

/** The path the loops take now; the fastest the processor supports until
    setKernelPath() says otherwise. */
KernelPath getKernelPath() noexcept;

/** Selects a path; Avx2 on a processor without it selects Baseline. */
void setKernelPath (KernelPath path) noexcept;

/** Avx2 when the processor supports it, otherwise Baseline. */
KernelPath getFastestKernelPath() noexcept;

/** Calls plain(), baseline() or avx2() as the current path says. */
template <typename Plain, typename Baseline, typename Avx2>
decltype (auto) dispatchKernel (Plain&& plain, Baseline&& baseline, Avx2&& avx2)
{
    switch (getKernelPath())
    {
        case KernelPath::Plain:
            return plain();
        case KernelPath::Avx2:
            return avx2();
        case KernelPath::Baseline:
        default:
            return baseline();
    }
}

/** For a kernel with one optimised loop for every instruction set: calls
    plain() on the plain path and optimised() on the others. */
template <typename Plain, typename Optimised>
decltype (auto) dispatchKernel (Plain&& plain, Optimised&& optimised)
{
    return dispatchKernel (plain, optimised, optimised);
}

} // namespace kra::dsp

// Marks the AVX2 copy of a loop. No "fma" in the target: with it the
// compiler could contract a * b + c into one rounding.
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    #define KRA_DSP_TARGET_AVX2 [[gnu::target ("avx2")]]
    #define KRA_DSP_HAS_AVX2_PATH 1
#else
    #define KRA_DSP_TARGET_AVX2
    #define KRA_DSP_HAS_AVX2_PATH 0
#endif

// For the shared body of a loop that both copies inline.
// KRA_DSP_INLINE_LAMBDA goes after a lambda's parameters: a lambda called
// from an AVX2 copy is not compiled for AVX2 itself unless it is inlined.
#if defined(__GNUC__)
    #define KRA_DSP_ALWAYS_INLINE [[gnu::always_inline]] inline
    #define KRA_DSP_INLINE_LAMBDA __attribute__ ((always_inline))
#else
    #define KRA_DSP_ALWAYS_INLINE inline
    #define KRA_DSP_INLINE_LAMBDA
#endif
