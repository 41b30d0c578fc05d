#pragma once

#include "parameters/ParameterId.h"

#include <juce_core/juce_core.h>

#include <cstdint>
#include <vector>

namespace nrl
{
/** One effect instance working on all voices of one channel. The chain owns
    one per slot, channel and type for the whole life of the plug-in.

    Audio thread: process never allocates, locks or logs. setSampleRate may
    allocate; it runs from prepare only.
*/
class IEffectProcessor
{
public:
    /** What a slot holds. Values above Filter leave the slot empty. */
    enum class Type : std::uint64_t
    {
        None,
        Allpass,
        Balance,
        Delay,
        Diffuser,
        Distortion,
        Filter
    };

    using VoiceBuffers = std::vector<std::vector<float>>;

    virtual ~IEffectProcessor() = default;

    virtual void setSampleRate (double sampleRate) = 0;

    /** Processes in place: one inner vector per voice, all of the channel's
        length. */
    virtual void process (VoiceBuffers& voices) = 0;

    /** The modulation class of every effect parameter identifier. */
    static const juce::String EffectModClass;

    /** An effect parameter's identifier: effect name + parameter name + slot
        index (0 to 2), class EffectModClass, e.g. "DelayTime0_Effect". */
    static ParameterId CreateParameterId (const juce::String& effectName, const juce::String& parameterName, int slot);
};

} // namespace nrl
