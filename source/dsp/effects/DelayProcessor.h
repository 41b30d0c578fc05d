#pragma once

#include "dsp/IEffectProcessor.h"
#include "DelayLineParameters.h"
#include "DelayParameterNames.h"
#include "ModulatedDelayLines.h"

namespace nrl
{
/** A feedback delay per voice, 1 sample to about 50 ms long. A time change
    glides over as many samples as the last block had (4 ms before the
    first block), so modulated times sweep instead of clicking. */
class DelayProcessor : public IEffectProcessor
{
public:
    using DelayParameters = DelayLine;
    /** One slot's time, feedback and mix: "DelayTime0_Effect" and so on. */
    using Parameters = DelayLineParameters<DelayProcessor, DelayParameterNames>;

    DelayProcessor() = default;

    void setSampleRate (double sampleRate) override;
    void process (VoiceBuffers& voices) override;

    /** Sets line `voice` from normalised time, feedback and mix. */
    void setDelayParameters (std::size_t voice, float time, float feedback, float mix) noexcept
    {
        lines.setDelayParameters (voice, time, feedback, mix);
    }

    const DelayParameters& getLine (std::size_t voice) const noexcept { return lines[voice]; }

private:
    ModulatedDelayLines lines;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DelayProcessor)
};

} // namespace nrl
