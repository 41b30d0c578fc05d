/*
 * Connects a set of parameters to one LfoModulator that it does not own. Enable, shape and sync
 * type reach the LFO through on-change callbacks, whereas frequency and scale are modulated and
 * arrive through applyModulators, which reads them from the value table on each call.
 */
#include "dsp/modulation/LfoModulatorController.h"

#include "parameters/ParameterHelpers.h"
#include "parameters/ParameterTextFunctions.h"

namespace nrl
{
LfoModulatorController::LfoModulatorController (ParameterDirector& director, const ParameterIds& ids, LfoModulator& lfoToControl)
    : lfo (&lfoToControl),
      frequency (director, ids.frequency, 0.0f, &ParameterTextFunctions::Percent, &ParameterTextFunctions::PercentFromText),
      scale (director, ids.scale, 1.0f, &ParameterTextFunctions::Percent, &ParameterTextFunctions::PercentFromText)
{
    auto& enable = director.publicDirector.addBool (ids.enable.toIdentifier(), true);
    // The callbacks capture the LFO pointer rather than this, so the LFO must outlive them, but
    // the controller's own address does not matter to them.
    enable.onChange = [target = lfo] (float value) { target->setEnabled (value >= 0.5f); };

    auto& shape = director.publicDirector.addChoice (ids.shape.toIdentifier(), ParameterHelpers::enumToStringArray<LfoShape>(), 0);
    shape.onChange = [target = lfo] (float value) { target->setShape (static_cast<LfoShape> (std::lround (value))); };

    auto& syncType = director.publicDirector.addChoice (ids.syncType.toIdentifier(),
                                                        ParameterHelpers::enumToStringArray<TempoSyncUtility::Type>(),
                                                        0);
    // Every change of type, the first dispatch included, starts from a random phase.
    syncType.onChange = [target = lfo] (float value)
    { target->setSyncType (static_cast<TempoSyncUtility::Type> (std::lround (value))); };
}

void LfoModulatorController::applyModulators (const MonoModulators::ValueTable& table) const noexcept
{
    // Maps -1 to 1 onto the 0 to 1 that the LFO takes: a table result of 0 gives 0.5.
    const auto p = (frequency.getValue (table) + 1.0f) / 2.0f;
    lfo->setFrequency (p);

    lfo->setScale ((scale.getValue (table) + 1.0f) / 2.0f);
}

} // namespace nrl
