#pragma once

#include <juce_core/juce_core.h>

namespace nrl
{
/** The names that the filter's parameter identifiers are made of
    ("FilterCutoff0_Effect" and so on), inherited by
    FilterProcessor::Parameters. Apart from the processor, so that its
    editor compiles without it. */
class FilterParameterNames
{
public:
    inline static const juce::String Name { "Filter" };
    inline static const juce::String Type { "Type" };
    inline static const juce::String Order { "Order" };
    inline static const juce::String Cutoff { "Cutoff" };
};

} // namespace nrl
