#pragma once

#include "CutoffDesignCache.h"
#include "dsp/IEffectProcessor.h"
#include "dsp/VectorSpaceProcessors.h"
#include "parameters/DspParameter.h"
#include "parameters/ModulatorIds.h"

#include <kra_dsp/kra_dsp.h>

#include <array>
#include <memory>
#include <span>

namespace nrl
{
/** A Butterworth low-pass, high-pass, band-pass or band-stop per voice,
    12 or 24 dB/octave, each voice at its own cutoff. Cutoff changes glide
    over 5 ms once a sample rate is set. */
class FilterProcessor : public IEffectProcessor
{
public:
    /** A stage count: 1 (12 dB/octave) or 2 (24 dB/octave). */
    using Order = std::size_t;
    using VoiceFilter = kra::dsp::StateVariableFilterProcessor<kra::dsp::ButterFilter>;
    using FilterArray = std::array<std::unique_ptr<VoiceFilter>, MaxVoices>;
    class Parameters;

    static constexpr Order MaxOrder = 2;

    FilterProcessor();
    ~FilterProcessor() override;

    /** Every ramp gets its 5 ms length; the next calculateFilterCoefficients
        designs anew. */
    void setSampleRate (double sampleRate) override;
    /** Voice v through voice filter v, sample by sample. */
    void process (VoiceBuffers& voices) override;

    /** Neither changes coefficients until the next calculateFilterCoefficients. */
    void setType (kra::dsp::CascadedIIRFilter::Type type);
    void setOrder (Order stages);

    /** Designs voice filter `voice` at the cutoff of the normalised value. */
    void calculateFilterCoefficients (std::size_t voice, float value, float q);

    const VoiceFilter& getVoiceFilter (std::size_t voice) const noexcept { return *filters[voice]; }

    /** Sixteen filters at 48 kHz with one low-pass stage whose ramps have
        length 0, room for MaxOrder stages each. */
    static FilterArray CreateFilterArray();

private:
    FilterArray filters;
    CutoffDesignCache designs;
    kra::dsp::StageBank<MaxOrder> bank;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FilterProcessor)
};

/** One slot's cutoff, type and order, with the view of that slot's channel
    instances. Its parameters' on-change functions write into this object: it
    must live as long as the processor that owns them and never move. */
class FilterProcessor::Parameters
{
public:
    /** Defines "FilterCutoff<slot>_Effect" (with six vector-space amounts),
        then the choices "FilterType<slot>_Effect" and "FilterOrder<slot>_Effect". */
    Parameters (int slot, ParameterDirector& director);

    /** The instances the values go to; set in prepare. They take the type
        and order selected so far, so instances that join the view later (a
        prepare with more channels) match the others. */
    void setProcessors (std::span<FilterProcessor> newProcessors);

    /** Audio thread: computes every voice's cutoff and designs every voice
        filter of the view, for the voices the first space counts. */
    void calculateValues (const VectorSpaceProcessors& spaces) noexcept;

    /** The type a choice value selects: truncated; anything outside the four
        types gives the low-pass. */
    static kra::dsp::CascadedIIRFilter::Type typeFromValue (float value) noexcept;

    /** 1/sqrt(2) in single precision. */
    static constexpr float Q = 0.70710677f;

    static const juce::String Name;
    static const juce::String Type;
    static const juce::String Order;
    static const juce::String Cutoff;

private:
    void setType (kra::dsp::CascadedIIRFilter::Type newType);
    void setOrder (FilterProcessor::Order newOrder);

    ParameterId typeId;
    ParameterId orderId;
    DspParameter cutoff;
    std::span<FilterProcessor> processors;
    kra::dsp::CascadedIIRFilter::Type type = kra::dsp::CascadedIIRFilter::Type::LowPass;
    FilterProcessor::Order order = 0; // 0 until the order is first dispatched

    JUCE_DECLARE_NON_COPYABLE (Parameters)
};

} // namespace nrl
