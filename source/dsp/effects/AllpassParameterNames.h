#pragma once

#include <juce_core/juce_core.h>

namespace nrl
{
/** The names that the allpass's parameter identifiers are made of
    ("AllpassCutoff0_Effect" and so on), inherited by
    AllpassProcessor::Parameters. Apart from the processor, so that its
    editor compiles without it. */
class AllpassParameterNames
{
public:
    inline static const juce::String Name { "Allpass" };
    inline static const juce::String Order { "Order" };
    inline static const juce::String Cutoff { "Cutoff" };
};

} // namespace nrl
