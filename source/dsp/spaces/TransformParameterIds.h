#pragma once

#include "parameters/ParameterId.h"

namespace nrl
{
/** The identifiers of one transform's parameters. Reachable as
    TransformController::ParameterIds; apart from the controller so that the
    transform editor compiles without the transform itself. */
struct TransformParameterIds
{
    /** Class "VectorSpace<space>Transform<transform>", both counted from 1. */
    TransformParameterIds (int space, int transform);

    ParameterId enable;
    ParameterId type;
    ParameterId x;
    ParameterId y;
    /** The numbers the identifiers were composed from, for the editor's
        texts and its moves to a neighbouring transform. */
    int space = 1;
    int transform = 1;
};

} // namespace nrl
