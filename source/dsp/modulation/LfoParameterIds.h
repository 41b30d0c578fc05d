#pragma once

#include "parameters/ParameterId.h"

namespace nrl
{
/** The identifiers of LFO n: each name with class "Lfo" + n. Reachable as
    LfoModulatorController::ParameterIds; apart from the controller so that
    the LFO editor compiles without the LFO itself. */
struct LfoParameterIds
{
    explicit LfoParameterIds (int n);

    ParameterId enable;
    ParameterId shape;
    ParameterId syncType;
    ParameterId frequency;
    ParameterId scale;
    /** n, counted from 1. */
    int number = 1;
};

} // namespace nrl
