#include "IEffectProcessor.h"

namespace nrl
{
const juce::String IEffectProcessor::EffectModClass { "Effect" };

} // namespace nrl
