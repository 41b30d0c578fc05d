#pragma once

#include "DistortionParameterNames.h"
#include "dsp/IEffectProcessor.h"
#include "distortion/DistortionType.h"
#include "distortion/IDistortionType.h"
#include "dsp/spaces/VectorSpaceProcessors.h"
#include "parameters/DspParameter.h"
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
    class Parameters;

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

    /** The type a choice value selects: truncated; NaN and negative values
        select no kernel. */
    static DistortionType typeFromValue (float value) noexcept;

private:
    KernelMap kernelMap;
    const Kernels* currentKernels = nullptr;
    std::array<float, MaxVoices> amounts {};
    std::array<float, MaxVoices> mixes {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DistortionProcessor)
};

/** One slot's kernel type, amount and mix, with the view of that slot's
    channel instances. Its parameters' on-change functions write into this
    object: it must live as long as the processor that owns them and never
    move. */
class DistortionProcessor::Parameters : public DistortionParameterNames
{
public:
    /** Defines "DistortionAmount<slot>_Effect" and "DistortionMix<slot>_Effect"
        (each with six vector-space amounts) and the choice
        "DistortionType<slot>_Effect". */
    Parameters (int slot, ParameterDirector& director);

    /** The instances the values go to; set in prepare. They take the type
        selected so far, so instances that join the view later (a prepare
        with more channels) do not keep an older one. */
    void setProcessors (std::span<DistortionProcessor> newProcessors) noexcept;

    /** Audio thread: computes every voice's amount and mix and sets them on
        every instance of the view, for the voices the first space counts. */
    void calculateValues (const VectorSpaceProcessors& spaces) noexcept;

private:
    void setType (DistortionType newType) noexcept;

    ParameterId typeId;
    DspParameter amount;
    DspParameter mix;
    std::span<DistortionProcessor> processors;
    DistortionType type = DistortionType::Bitcrush;

    JUCE_DECLARE_NON_COPYABLE (Parameters)
};

} // namespace nrl
