#include "ParameterTextFunctions.h"

namespace nrl
{
juce::String ParameterTextFunctions::Discrete (const kra::Parameter& parameter, float normalisedValue)
{
    const auto real = parameter.getNormalisableRange().convertFrom0to1 (normalisedValue);
    return juce::String ((float) std::round (real));
}

} // namespace nrl
