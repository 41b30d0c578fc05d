#pragma once

#include "IEffectProcessor.h"

#include <juce_core/juce_core.h>

namespace nrl
{
/** The identifiers of the effect chain's own parameters and how a slot-type
    value reads, inherited by NimBrelProcessor. Apart from the chain, so that
    the editors that name these parameters compile without every effect. */
class EffectChainParameters
{
public:
    static const juce::Identifier ProcessorType1;
    static const juce::Identifier ProcessorType2;
    static const juce::Identifier ProcessorType3;
    static const juce::Identifier Mix;
    static const juce::Identifier BypassParameter;

    /** The slot type a choice value selects: rounded to the nearest integer,
        halves away from zero; NaN selects None. */
    static IEffectProcessor::Type slotTypeFromValue (float value) noexcept;
};

} // namespace nrl
