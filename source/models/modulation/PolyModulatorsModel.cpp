/*
 * Refills both per-voice tables on a timer, one modulator's row at a time; nothing is notified, so
 * a view has to read the tables itself.
 */
#include "PolyModulatorsModel.h"

namespace nrl
{
PolyModulatorsModel::PolyModulatorsModel (IPolyModulatorValuesAccess& accessToUse)
    : access (accessToUse)
{
    startTimer (16);
}

PolyModulatorsModel::~PolyModulatorsModel()
{
    stopTimer();
}

void PolyModulatorsModel::timerCallback()
{
    for (const auto& entry : PolyModulators::IdNames)
    {
        access.fillTransformedPolyModulationValueTable (transformedTable, entry.id);
        access.fillInitialPolyModulationValueTable (initialTable, entry.id);
    }
}

} // namespace nrl
