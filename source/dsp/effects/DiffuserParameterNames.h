#pragma once

#include <juce_core/juce_core.h>

namespace nrl
{
/** The names that the diffuser's parameter identifiers are made of
    ("DiffuserDelayTime0_Effect" and so on), inherited by
    DiffuserProcessor::Parameters. Apart from the processor, so that its
    editor compiles without it. */
class DiffuserParameterNames
{
public:
    inline static const juce::String Name { "Diffuser" };
    inline static const juce::String DelayTime { "DelayTime" };
    inline static const juce::String Feedback { "Feedback" };
    inline static const juce::String Mix { "Mix" };
};

} // namespace nrl
