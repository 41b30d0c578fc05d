#pragma once

#include "AllpassParameterNames.h"
#include "CascadeVoiceParameters.h"
#include "CascadeVoiceProcessor.h"

#include <kra_dsp/kra_dsp.h>

namespace nrl
{
/** Phase dispersion without change of level: per voice a cascade of 1 to 4
    identical second-order allpass sections at the voice's cutoff. A voice
    filter has no stages until the first order is set, and passes its voice
    unchanged until then. */
class AllpassProcessor : public CascadeVoiceProcessor<AllpassProcessor, kra::dsp::AllpassFilter, 4>
{
public:
    class Parameters;

private:
    friend CascadeVoiceProcessor;

    static kra::dsp::AllpassFilter& designOf (VoiceFilter& filter) noexcept { return filter; }
    static void design (VoiceFilter& filter, double frequency, double q) noexcept { filter.calculateAllpassCoefficients (frequency, q); }

    JUCE_LEAK_DETECTOR (AllpassProcessor)
};

/** One slot's cutoff and order, with the view of that slot's channel
    instances. */
class AllpassProcessor::Parameters : public CascadeVoiceParameters<AllpassProcessor>,
                                     public AllpassParameterNames
{
public:
    /** Defines "AllpassCutoff<slot>_Effect" (with six vector-space amounts),
        then the choice "AllpassOrder<slot>_Effect". */
    Parameters (int slot, ParameterDirector& director);
};

} // namespace nrl
