#pragma once

#include "dsp/modulation/LfoModulator.h"
#include "dsp/modulation/LfoParameterIds.h"
#include "parameters/ModulatedParameter.h"

namespace nrl
{
/** Defines one LFO's parameters and, once per section, sets its rate,
    note length and depth from their modulated values. The on-change functions
    write into this object and its LFO, so both must live as long as the
    processor and never move. */
class LfoModulatorController
{
public:
    using ParameterIds = LfoParameterIds;

    LfoModulatorController (ParameterDirector& director, const ParameterIds& ids, LfoModulator& lfo);

    /** Audio thread, once per section, before the LFO advances. */
    void applyModulators (const MonoModulators::ValueTable& table) const noexcept;

private:
    LfoModulator* lfo;
    ModulatedParameter frequency;
    ModulatedParameter scale;

    JUCE_DECLARE_NON_COPYABLE (LfoModulatorController)
};

} // namespace nrl
