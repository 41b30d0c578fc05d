#pragma once

#include <juce_core/juce_core.h>

namespace nrl
{
/** The three-slot effect chain. */
class NimBrelProcessor
{
public:
    static const juce::Identifier ProcessorType1;
    static const juce::Identifier ProcessorType2;
    static const juce::Identifier ProcessorType3;
    static const juce::Identifier Mix;
    static const juce::Identifier BypassParameter;
};

} // namespace nrl
