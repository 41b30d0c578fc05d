/*
 * Defines one slot's allpass cutoff, then its order, whose four choices correspond to the
 * cascade's maximum of four stages.
 */
#include "AllpassProcessor.h"

namespace nrl
{
AllpassProcessor::Parameters::Parameters (int slot, ParameterDirector& director)
    : CascadeVoiceParameters (director,
                              IEffectProcessor::CreateParameterId (Name, Cutoff, slot),
                              IEffectProcessor::CreateParameterId (Name, Order, slot))
{
    defineOrder (director, { "1 Stage", "2 Stage", "3 Stage", "4 Stage" });
}

} // namespace nrl
