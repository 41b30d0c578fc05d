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
/** Phase dispersion without change of level: per voice a cascade of 1 to 4
    identical second-order allpass sections at the voice's cutoff. A voice
    filter has no stages until the first order is set, and passes its voice
    unchanged until then. */
class AllpassProcessor : public IEffectProcessor
{
public:
    /** A stage count, 1 to 4. */
    using Order = std::size_t;
    using FilterArray = std::array<std::unique_ptr<kra::dsp::AllpassFilter>, MaxVoices>;
    class Parameters;

    static constexpr Order MaxOrder = 4;

    AllpassProcessor();
    ~AllpassProcessor() override;

    /** Every ramp gets its 5 ms length; the next calculateFilterCoefficients
        designs anew. */
    void setSampleRate (double sampleRate) override;
    /** Voice v through voice filter v, sample by sample. */
    void process (VoiceBuffers& voices) override;

    /** Added stages start zeroed and take coefficients at the next design. */
    void setOrder (Order stages);

    /** Designs voice filter `voice` at the cutoff of the normalised value. */
    void calculateFilterCoefficients (std::size_t voice, float value, float q);

    const kra::dsp::AllpassFilter& getVoiceFilter (std::size_t voice) const noexcept { return *filters[voice]; }

    /** Sixteen filters without stages, with room for MaxOrder stages each. */
    static FilterArray CreateFilterArray();

private:
    FilterArray filters;
    CutoffDesignCache designs;
    kra::dsp::StageBank<MaxOrder> bank;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AllpassProcessor)
};

/** One slot's cutoff and order, with the view of that slot's channel
    instances. Its parameters' on-change functions write into this object: it
    must live as long as the processor that owns them and never move. */
class AllpassProcessor::Parameters
{
public:
    /** Defines "AllpassCutoff<slot>_Effect" (with six vector-space amounts),
        then the choice "AllpassOrder<slot>_Effect". */
    Parameters (int slot, ParameterDirector& director);

    /** The instances the values go to; set in prepare. Once an order has
        been selected, instances that join the view later take it too. */
    void setProcessors (std::span<AllpassProcessor> newProcessors);

    /** Audio thread: computes every voice's cutoff and designs every voice
        filter of the view, for the voices the first space counts. */
    void calculateValues (const VectorSpaceProcessors& spaces) noexcept;

    /** 1/sqrt(2) in single precision. */
    static constexpr float Q = 0.70710677f;

    static const juce::String Name;
    static const juce::String Order;
    static const juce::String Cutoff;

private:
    void setOrder (AllpassProcessor::Order newOrder);

    ParameterId orderId;
    DspParameter cutoff;
    std::span<AllpassProcessor> processors;
    AllpassProcessor::Order order = 0; // 0 until the order is first dispatched

    JUCE_DECLARE_NON_COPYABLE (Parameters)
};

} // namespace nrl
