#pragma once

#include "dsp/IEffectProcessor.h"
#include "dsp/spaces/VectorSpaceProcessors.h"
#include "parameters/DspParameter.h"
#include "parameters/ParameterTextFunctions.h"

#include <span>

namespace nrl
{
/** The time, feedback and mix of one slot's delay lines (the delay's or
    the diffuser's), with the view of that slot's channel instances that
    their per-voice values go to. Names gives the parameters' names (Name,
    DelayTime, Feedback, Mix), which the set inherits.

    Its parameters' on-change functions write into this object: it must
    live as long as the processor that owns them and never move.
*/
template <typename Processor, typename Names>
class DelayLineParameters : public Names
{
public:
    /** Defines the three parameters of slot index `slot` (0 to 2) in the
        order time, feedback, mix; each with its six vector-space amounts. */
    DelayLineParameters (int slot, ParameterDirector& director)
        : time (director, IEffectProcessor::CreateParameterId (Names::Name, Names::DelayTime, slot),
                0.5f, &ParameterTextFunctions::Percent, &ParameterTextFunctions::PercentFromText),
          feedback (director, IEffectProcessor::CreateParameterId (Names::Name, Names::Feedback, slot),
                0.5f, &ParameterTextFunctions::Percent, &ParameterTextFunctions::PercentFromText),
          mix (director, IEffectProcessor::CreateParameterId (Names::Name, Names::Mix, slot),
                0.5f, &ParameterTextFunctions::Percent, &ParameterTextFunctions::PercentFromText)
    {
    }

    /** The instances the values go to; set in prepare. */
    void setProcessors (std::span<Processor> newProcessors) noexcept { processors = newProcessors; }

    /** Audio thread: computes every voice's values and sets them on every
        instance of the view, for the voices the first space counts. */
    void calculateValues (const VectorSpaceProcessors& spaces) noexcept
    {
        time.calculateValues (spaces);
        feedback.calculateValues (spaces);
        mix.calculateValues (spaces);

        const auto numVoices = std::min (spaces[0].voiceCount, MaxVoices);

        for (auto& processor : processors)
            for (std::size_t v = 0; v < numVoices; ++v)
                processor.setDelayParameters (v, time.values[v], feedback.values[v], mix.values[v]);
    }

private:
    DspParameter time;
    DspParameter feedback;
    DspParameter mix;
    std::span<Processor> processors;

    JUCE_DECLARE_NON_COPYABLE (DelayLineParameters)
};

} // namespace nrl
