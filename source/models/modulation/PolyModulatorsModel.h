#pragma once

#include "dsp/IPolyModulatorValuesAccess.h"

#include <juce_events/juce_events.h>

namespace nrl
{
/** The per-voice initial and transformed coordinates of the three vector
    spaces, polled from the processor every 16 ms into two tables of 6 rows
    (by PolyModulatorId) of 16 voices. Rows are refilled in place, so views
    into them stay valid for the model's life. Message thread only. */
class PolyModulatorsModel : public juce::Timer
{
public:
    explicit PolyModulatorsModel (IPolyModulatorValuesAccess& access);
    ~PolyModulatorsModel() override;

    void timerCallback() override;

    PolyModulators::ValueTable initialTable {};
    PolyModulators::ValueTable transformedTable {};

private:
    IPolyModulatorValuesAccess& access;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PolyModulatorsModel)
};

} // namespace nrl
