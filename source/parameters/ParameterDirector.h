#pragma once

#include <kra_parameters/kra_parameters.h>

namespace nrl
{
/** The processor's two directors: definitions in the public one become host
    parameters, those in the internal one (the modulation amounts) hidden
    parameters that are still saved with the state. */
struct ParameterDirector
{
    kra::ParameterDirector publicDirector;
    kra::ParameterDirector internalDirector;
};

} // namespace nrl
