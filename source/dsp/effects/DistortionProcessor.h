#pragma once

#include "dsp/IEffectProcessor.h"
#include "distortion/DistortionType.h"
#include "distortion/IDistortionType.h"
#include "parameters/ModulatorIds.h"

#include <array>
#include <memory>
#include <unordered_map>

namespace nrl
{
/** Waveshaping per voice with one of six kernels, chosen per slot, and a
    per-voice amount and wet/dry mix. Every instance owns its own kernels for
    all types and voices, so stateful kernels keep separate state per voice,
    channel and slot, and switching types resumes that state. */
class DistortionProcessor : public IEffectProcessor
{
public:
    using Kernels = std::array<std::unique_ptr<IDistortionType>, MaxVoices>;
    using KernelMap = std::unordered_map<DistortionType, Kernels>;

    DistortionProcessor();
    ~DistortionProcessor() override;

    void setSampleRate (double) override {}
    void process (VoiceBuffers& voices) override;

    /** Audio thread: only moves the current-kernels pointer. A type outside
        the map selects no kernel, so the voices pass unchanged. */
    void setType (DistortionType type) noexcept;

    void setDistortionParameters (std::size_t voice, float amount, float mix) noexcept;

    /** Sixteen kernels of every type, built once per instance. */
    static KernelMap CreateMap();

private:
    KernelMap kernelMap;
    const Kernels* currentKernels = nullptr;
    std::array<float, MaxVoices> amounts {};
    std::array<float, MaxVoices> mixes {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DistortionProcessor)
};

} // namespace nrl
