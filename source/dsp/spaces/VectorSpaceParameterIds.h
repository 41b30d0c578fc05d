#pragma once

#include "parameters/ParameterId.h"

namespace nrl
{
/** The identifier of a vector space's own parameter, its shape. Reachable
    as VectorSpaceController::ParameterIds; apart from the controller so that
    the vector-space editor compiles without the space itself. */
struct VectorSpaceParameterIds
{
    /** "Shape_VectorSpace<space>", space counted from 1. */
    explicit VectorSpaceParameterIds (int space);

    ParameterId shape;
};

} // namespace nrl
