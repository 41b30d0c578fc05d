#include "NimBrelProcessor.h"

namespace nrl
{
const juce::Identifier NimBrelProcessor::ProcessorType1 { "ProcessorType1" };
const juce::Identifier NimBrelProcessor::ProcessorType2 { "ProcessorType2" };
const juce::Identifier NimBrelProcessor::ProcessorType3 { "ProcessorType3" };
const juce::Identifier NimBrelProcessor::Mix { "Mix" };
const juce::Identifier NimBrelProcessor::BypassParameter { "Bypass" };

} // namespace nrl
