#pragma once

#include "parameters/ModulatorsImpl.h"

namespace nrl
{
/** Read access to the mono modulator values the processor last published. */
class IMonoModulatorValuesAccess
{
public:
    virtual ~IMonoModulatorValuesAccess() = default;
    virtual void fillMonoModulationValueTable (MonoModulators::ValueTable& table) = 0;
};

} // namespace nrl
