/*
 * Builds effect parameter identifiers by joining effect name, parameter name and slot index under
 * one shared modulation class.
 */
#include "IEffectProcessor.h"

namespace nrl
{
const juce::String IEffectProcessor::EffectModClass { "Effect" };

ParameterId IEffectProcessor::CreateParameterId (const juce::String& effectName, const juce::String& parameterName, int slot)
{
    return ParameterId (effectName + parameterName + juce::String (slot), EffectModClass);
}

} // namespace nrl
