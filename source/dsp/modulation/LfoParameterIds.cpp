/*
 * Composes five parameter identifiers that share one class text: the shape of LFO 2 has the class
 * "Lfo2".
 */
#include "LfoParameterIds.h"

namespace nrl
{
LfoParameterIds::LfoParameterIds (int n)
    : enable ("Enable", "Lfo" + juce::String (n)),
      shape ("Shape", "Lfo" + juce::String (n)),
      syncType ("SyncType", "Lfo" + juce::String (n)),
      frequency ("Frequency", "Lfo" + juce::String (n)),
      scale ("Scale", "Lfo" + juce::String (n)),
      number (n)
{
}

} // namespace nrl
