#pragma once

#include <kra_dsp/kra_dsp.h>

#include <gtest/gtest.h>

#include <string>

// For tables of cases over the optimised loops: each compared with the plain
// reference in the same test.
namespace nrl::test
{
inline constexpr kra::dsp::KernelPath optimisedKernelPaths[] = { kra::dsp::KernelPath::Baseline, kra::dsp::KernelPath::Avx2 };

inline std::string kernelPathName (kra::dsp::KernelPath path)
{
    switch (path)
    {
        case kra::dsp::KernelPath::Plain:
            return "Plain";
        case kra::dsp::KernelPath::Baseline:
            return "Baseline";
        case kra::dsp::KernelPath::Avx2:
            return "Avx2";
    }

    return "Unknown";
}

/** Puts the fastest path back however a test ends. */
struct KernelPathRestorer
{
    ~KernelPathRestorer() { kra::dsp::setKernelPath (kra::dsp::getFastestKernelPath()); }
};

/** Whether this processor runs the path: setKernelPath() would quietly
    take another for the AVX2 one. */
inline bool canRun (kra::dsp::KernelPath path)
{
    return path != kra::dsp::KernelPath::Avx2 || kra::dsp::getFastestKernelPath() == kra::dsp::KernelPath::Avx2;
}
} // namespace nrl::test
