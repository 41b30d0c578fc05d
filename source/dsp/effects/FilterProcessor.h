#pragma once

#include "CascadeVoiceParameters.h"
#include "FilterParameterNames.h"
#include "CascadeVoiceProcessor.h"

#include <kra_dsp/kra_dsp.h>

namespace nrl
{
/** A Butterworth low-pass, high-pass, band-pass or band-stop per voice,
    12 or 24 dB/octave (1 or 2 stages), each voice at its own cutoff. Cutoff
    changes glide over 5 ms once a sample rate is set. A new voice filter runs
    at 48 kHz with one low-pass stage whose ramps have length 0. */
class FilterProcessor : public CascadeVoiceProcessor<FilterProcessor,
                                                     kra::dsp::StateVariableFilterProcessor<kra::dsp::ButterFilter>,
                                                     2>
{
public:
    class Parameters;

    /** Changes no coefficients until the next calculateFilterCoefficients. */
    void setType (kra::dsp::CascadedIIRFilter::Type type);

private:
    friend CascadeVoiceProcessor;

    static kra::dsp::ButterFilter& designOf (VoiceFilter& filter) noexcept { return filter.design; }
    static void design (VoiceFilter& filter, double frequency, double q) { filter.design.calculateCoefficients (frequency, q); }

    JUCE_LEAK_DETECTOR (FilterProcessor)
};

/** One slot's cutoff, type and order, with the view of that slot's channel
    instances. */
class FilterProcessor::Parameters : public CascadeVoiceParameters<FilterProcessor>,
                                    public FilterParameterNames
{
public:
    /** Defines "FilterCutoff<slot>_Effect" (with six vector-space amounts),
        then the choices "FilterType<slot>_Effect" and "FilterOrder<slot>_Effect". */
    Parameters (int slot, ParameterDirector& director);

    /** The instances the values go to; set in prepare. They take the type
        and order selected so far, so instances that join the view later (a
        prepare with more channels) match the others. */
    void setProcessors (std::span<FilterProcessor> newProcessors);

    /** The type a choice value selects: truncated; anything outside the four
        types gives the low-pass. */
    static kra::dsp::CascadedIIRFilter::Type typeFromValue (float value) noexcept;

private:
    void setType (kra::dsp::CascadedIIRFilter::Type newType);

    ParameterId typeId;
    kra::dsp::CascadedIIRFilter::Type type = kra::dsp::CascadedIIRFilter::Type::LowPass;
};

} // namespace nrl
