#pragma once

#include "CutoffDesignCache.h"
#include "dsp/spaces/VectorSpaceProcessors.h"
#include "parameters/DspParameter.h"
#include "parameters/ModulatorIds.h"
#include "parameters/ParameterTextFunctions.h"

#include <algorithm>
#include <span>
#include <utility>

namespace nrl
{
/** The cutoff and order every cascade effect's slot has, with the view of
    that slot's channel instances. Its parameters' on-change functions write
    into this object: it must live as long as the processor that owns them and
    never move. Processor is a CascadeVoiceProcessor. */
template <typename Processor>
class CascadeVoiceParameters
{
public:
    /** The instances the values go to; set in prepare. Once an order has
        been selected, instances that join the view later take it too. */
    void setProcessors (std::span<Processor> newProcessors)
    {
        processors = newProcessors;

        if (order > 0)
            setOrder (order);
    }

    /** Audio thread: computes every voice's cutoff and designs every voice
        filter of the view, for the voices the first space counts. */
    void calculateValues (const VectorSpaceProcessors& spaces) noexcept
    {
        cutoff.calculateValues (spaces);

        const auto numVoices = std::min (spaces[0].voiceCount, MaxVoices);

        for (auto& processor : processors)
            for (std::size_t v = 0; v < numVoices; ++v)
                processor.calculateFilterCoefficients (v, cutoff.values[v], Q);
    }

    /** 1/sqrt(2) in single precision. */
    static constexpr float Q = 0.70710677f;

protected:
    /** Defines the cutoff (with six vector-space amounts); the order choice
        follows with defineOrder, after any choices of the derived set. */
    CascadeVoiceParameters (ParameterDirector& director, const ParameterId& cutoffId, ParameterId orderIdToUse)
        : orderId (std::move (orderIdToUse)),
          cutoff (director, cutoffId, 1.0f, &ParameterTextFunctions::Frequency, &ParameterTextFunctions::FrequencyFromText)
    {
    }

    void defineOrder (ParameterDirector& director, const juce::StringArray& choiceTexts)
    {
        auto& orderOptions = director.publicDirector.addChoice (orderId.toIdentifier(), choiceTexts, 0);
        orderOptions.name = orderId.name;
        orderOptions.onChange = [this] (float value) { setOrder (stagesFromChoiceValue (value, Processor::MaxOrder)); };
    }

    std::span<Processor> processors;

private:
    void setOrder (typename Processor::Order newOrder)
    {
        order = newOrder;

        for (auto& processor : processors)
            processor.setOrder (order);
    }

    ParameterId orderId;
    DspParameter cutoff;
    typename Processor::Order order = 0; // 0 until the order is first dispatched

    JUCE_DECLARE_NON_COPYABLE (CascadeVoiceParameters)
};

} // namespace nrl
