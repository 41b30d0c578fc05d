#pragma once

#include "gui/IComponentData.h"
#include "gui/visualizers/ModulationVisualizerPainter.h"
#include "models/modulation/MonoModulatorsModel.h"
#include "parameters/ParameterId.h"

#include <kra_gui/kra_gui.h>

namespace nrl
{
/** Behind the knob of a macro- or LFO-modulated parameter: the arc its ten
    amounts can reach around the value, and one point where the live
    modulators take it. Draws nothing while no amount is set, or when the
    identifier has no parameter. Repaints when the modulators move only if
    what it draws changes. Takes no mouse clicks. Message thread only. */
class MonoModulationVisualizer : public juce::Component
{
public:
    /** id: a modulatable parameter, without assignment. */
    MonoModulationVisualizer (IComponentData& data, const ParameterId& id);
    ~MonoModulationVisualizer() override;

    void paint (juce::Graphics& g) override;

private:
    ModulationVisualizerPainter::Picture picture() const;

    MonoModulatorsModel::Listener listener;
    kra::ValueTreeCallbacks callbacks;
    float base = 0.0f;
    bool hasParameter = false;
    ModulationVisualizerPainter::Picture drawn;
    ModulationVisualizerPainter::RailOutline railOutline;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MonoModulationVisualizer)
};

} // namespace nrl
