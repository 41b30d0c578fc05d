#pragma once

#include "parameters/ModulatorsImpl.h"

namespace nrl
{
/** Read access to the per-voice vector-space points the processor last published. */
class IPolyModulatorValuesAccess
{
public:
    virtual ~IPolyModulatorValuesAccess() = default;
    virtual void fillTransformedPolyModulationValueTable (PolyModulators::ValueTable& table, PolyModulatorId id) = 0;
    virtual void fillInitialPolyModulationValueTable (PolyModulators::ValueTable& table, PolyModulatorId id) = 0;
};

} // namespace nrl
