#pragma once

#include <juce_core/juce_core.h>

namespace nrl
{
/** The names that the delay's parameter identifiers are made of
    ("DelayTime0_Effect" and so on), inherited by
    DelayProcessor::Parameters. Apart from the processor, so that its
    editor compiles without it. */
class DelayParameterNames
{
public:
    inline static const juce::String Name { "Delay" };
    inline static const juce::String DelayTime { "Time" };
    inline static const juce::String Feedback { "Feedback" };
    inline static const juce::String Mix { "Mix" };
};

} // namespace nrl
