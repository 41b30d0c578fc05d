#pragma once

#include "BalanceParameterNames.h"
#include "dsp/IEffectProcessor.h"
#include "dsp/spaces/VectorSpaceProcessors.h"
#include "parameters/DspParameter.h"
#include "parameters/ModulatorIds.h"

#include <array>
#include <span>

namespace nrl
{
/** Per-voice panning and gain. Panning right lowers channel 0 linearly to
    silence at pan 1; panning left lowers every other channel likewise at
    pan -1. Gain 0.8 is unity (1.0 gives x 1.25). */
class BalanceProcessor : public IEffectProcessor
{
public:
    class Parameters;

    BalanceProcessor() = default;

    void setSampleRate (double) override {}
    void process (VoiceBuffers& voices) override;

    /** The channel index, 0 to 10, this instance works on. */
    void setChannel (int newChannel) noexcept { channel = newChannel; }

    /** pan -1 .. 1, gain 0 .. 1. */
    void setPanParameters (std::size_t voice, float pan, float gain) noexcept;

private:
    std::array<float, MaxVoices> pans {};
    std::array<float, MaxVoices> gains {};
    int channel = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BalanceProcessor)
};

/** One slot's pan and gain, with the view of that slot's channel instances.
    Its parameters' on-change functions write into this object: it must live
    as long as the processor that owns them and never move. */
class BalanceProcessor::Parameters : public BalanceParameterNames
{
public:
    /** Defines "BalancePan<slot>_Effect" and "BalanceGain<slot>_Effect", each
        with six vector-space amounts. */
    Parameters (int slot, ParameterDirector& director);

    /** The instances the values go to; set in prepare. */
    void setProcessors (std::span<BalanceProcessor> newProcessors) noexcept { processors = newProcessors; }

    /** Audio thread: computes every voice's pan and gain and sets them on
        every instance of the view, for the voices the first space counts. */
    void calculateValues (const VectorSpaceProcessors& spaces) noexcept;

private:
    DspParameter pan;
    DspParameter gain;
    std::span<BalanceProcessor> processors;

    JUCE_DECLARE_NON_COPYABLE (Parameters)
};

} // namespace nrl
