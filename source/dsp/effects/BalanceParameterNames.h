#pragma once

#include <juce_core/juce_core.h>

namespace nrl
{
/** The names that the balance's parameter identifiers are made of
    ("BalancePan0_Effect" and so on), inherited by
    BalanceProcessor::Parameters. Apart from the processor, so that its
    editor compiles without it. */
class BalanceParameterNames
{
public:
    inline static const juce::String Name { "Balance" };
    inline static const juce::String Pan { "Pan" };
    inline static const juce::String Gain { "Gain" };
};

} // namespace nrl
