#pragma once

#include "gui/IComponentData.h"
#include "models/modulation/MonoModulatorsModel.h"
#include "parameters/ParameterId.h"

#include <kra_gui/kra_gui.h>

namespace nrl
{
/** Behind the knob of a macro- or LFO-modulated parameter: the arc its ten
    amounts can reach around the value, and one point where the live
    modulators take it. Draws nothing while no amount is set, or when the
    identifier has no parameter. Takes no mouse clicks. Message thread only. */
class MonoModulationVisualizer : public juce::Component
{
public:
    /** id: a modulatable parameter, without assignment. */
    MonoModulationVisualizer (IComponentData& data, const ParameterId& id);
    ~MonoModulationVisualizer() override;

    void paint (juce::Graphics& g) override;

private:
    MonoModulatorsModel::Listener listener;
    kra::ValueTreeCallbacks callbacks;
    float base = 0.0f;
    bool hasParameter = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MonoModulationVisualizer)
};

} // namespace nrl
