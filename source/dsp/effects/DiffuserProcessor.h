#pragma once

#include "dsp/IEffectProcessor.h"
#include "Hadamard.h"
#include "DelayLineParameters.h"
#include "DiffuserParameterNames.h"
#include "ModulatedDelayLines.h"

#include <unordered_map>

namespace nrl
{
/** The delay's per-voice lines with their feedback paths mixed across the
    voices through a normalised Hadamard matrix: each voice hears its own
    line, while every line is fed the input plus the feedback-scaled mix of
    all lines. Time changes always glide over 4 ms. */
class DiffuserProcessor : public IEffectProcessor
{
public:
    using DelayParameters = DelayLine;
    /** One slot's time, feedback and mix: "DiffuserDelayTime0_Effect" and so on. */
    using Parameters = DelayLineParameters<DiffuserProcessor, DiffuserParameterNames>;

    DiffuserProcessor() = default;

    void setSampleRate (double sampleRate) override;
    void process (VoiceBuffers& voices) override;

    /** Sets line `voice` from normalised time, feedback and mix. */
    void setDelayParameters (std::size_t voice, float time, float feedback, float mix) noexcept
    {
        lines.setDelayParameters (voice, time, feedback, mix);
    }

    const DelayParameters& getLine (std::size_t voice) const noexcept { return lines[voice]; }

    /** The matrix for n voices: the smallest power of two not below n, at
        least 1 and at most 16. */
    static const Hadamard& getHadamard (std::size_t n);

    /** The matrices of sizes 1, 2, 4, 8 and 16, keyed by size. */
    static std::unordered_map<std::size_t, Hadamard> CreateMatrices();

    /** Built when the module is loaded and only read afterwards. */
    static const std::unordered_map<std::size_t, Hadamard> m_hadamard;

private:
    ModulatedDelayLines lines;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DiffuserProcessor)
};

} // namespace nrl
