namespace kra::dsp
{
namespace
{
    KernelPath detectFastestPath() noexcept
    {
       #if KRA_DSP_HAS_AVX2_PATH
        // Runs while the module loads, possibly before the runtime has
        // probed the processor itself.
        __builtin_cpu_init();

        if (__builtin_cpu_supports ("avx2"))
            return KernelPath::Avx2;
       #endif

        return KernelPath::Baseline;
    }

    // Both set while the module loads, so the audio thread never runs a
    // guarded initialisation.
    const KernelPath fastestPath = detectFastestPath();
    std::atomic<KernelPath> currentPath { fastestPath };
} // namespace

KernelPath getFastestKernelPath() noexcept
{
    return fastestPath;
}

KernelPath getKernelPath() noexcept
{
    return currentPath.load (std::memory_order_relaxed);
}

void setKernelPath (KernelPath path) noexcept
{
    if (path == KernelPath::Avx2 && fastestPath != KernelPath::Avx2)
        path = KernelPath::Baseline;

    currentPath.store (path, std::memory_order_relaxed);
}

} // namespace kra::dsp
