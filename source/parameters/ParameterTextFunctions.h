#pragma once

#include <kra_parameters/kra_parameters.h>

namespace nrl
{
/** Value-to-text functions shared by the parameters; each receives the
    normalised value. */
struct ParameterTextFunctions
{
    /** The real value rounded to the nearest integer, without a decimal point. */
    static juce::String Discrete (const kra::Parameter& parameter, float normalisedValue);
};

} // namespace nrl
