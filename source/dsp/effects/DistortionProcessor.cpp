#include "DistortionProcessor.h"

#include "distortion/BitCrush.h"
#include "distortion/HardClip.h"
#include "distortion/Rectify.h"
#include "distortion/SampleAndHold.h"
#include "distortion/Sine.h"
#include "distortion/SoftClip.h"

namespace nrl
{
namespace
{
template <typename Kernel>
DistortionProcessor::Kernels makeKernels()
{
    DistortionProcessor::Kernels kernels;

    for (auto& kernel : kernels)
        kernel = std::make_unique<Kernel>();

    return kernels;
}

// What an unknown type selects; empty, so the voices pass unchanged.
const DistortionProcessor::Kernels noKernels {};
} // namespace

DistortionProcessor::KernelMap DistortionProcessor::CreateMap()
{
    KernelMap map;
    map.emplace (DistortionType::Bitcrush, makeKernels<BitCrush>());
    map.emplace (DistortionType::SampleAndHold, makeKernels<SampleAndHold>());
    map.emplace (DistortionType::SoftClip, makeKernels<SoftClip>());
    map.emplace (DistortionType::HardClip, makeKernels<HardClip>());
    map.emplace (DistortionType::Sine, makeKernels<Sine>());
    map.emplace (DistortionType::Rectify, makeKernels<Rectify>());
    return map;
}

DistortionProcessor::DistortionProcessor()
    : kernelMap (CreateMap()),
      currentKernels (&kernelMap.at (DistortionType::Bitcrush))
{
}

DistortionProcessor::~DistortionProcessor() = default;

void DistortionProcessor::setType (DistortionType type) noexcept
{
    const auto found = kernelMap.find (type);
    currentKernels = found != kernelMap.end() ? &found->second : &noKernels;
}

void DistortionProcessor::setDistortionParameters (std::size_t voice, float amount, float mix) noexcept
{
    if (voice >= MaxVoices)
        return;

    amounts[voice] = amount;
    mixes[voice] = mix;
}

void DistortionProcessor::process (VoiceBuffers& voices)
{
    const auto numVoices = std::min (voices.size(), MaxVoices);

    for (std::size_t v = 0; v < numVoices; ++v)
        if (auto* kernel = (*currentKernels)[v].get())
            kernel->process (voices[v], amounts[v], mixes[v]);
}

} // namespace nrl
