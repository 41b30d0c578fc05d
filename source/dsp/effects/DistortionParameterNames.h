#pragma once

#include <juce_core/juce_core.h>

namespace nrl
{
/** The names that the distortion's parameter identifiers are made of
    ("DistortionAmount0_Effect" and so on), inherited by
    DistortionProcessor::Parameters. Apart from the processor, so that its
    editor compiles without it. */
class DistortionParameterNames
{
public:
    inline static const juce::String Name { "Distortion" };
    inline static const juce::String Type { "Type" };
    inline static const juce::String Amount { "Amount" };
    inline static const juce::String Mix { "Mix" };
};

} // namespace nrl
