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
    identifier has no parameter. Looks at the modulators every frame of the
    editor's frame clock and repaints only if what it draws changes, so
    that it repaints in the same frame as the other visualizers. Takes no
    mouse clicks. Message thread only. */
class MonoModulationVisualizer : public juce::Component,
                                 private FrameClock::Follower
{
public:
    /** id: a modulatable parameter, without assignment. */
    MonoModulationVisualizer (IComponentData& data, const ParameterId& id);
    ~MonoModulationVisualizer() override;

    void paint (juce::Graphics& g) override;

private:
    void advanceFrame() override;
    ModulationVisualizerPainter::Picture picture() const;

    FrameClock& clock;
    MonoModulatorsModel::Listener listener;
    kra::ValueTreeCallbacks callbacks;
    float base = 0.0f;
    bool hasParameter = false;
    ModulationVisualizerPainter::FramedPicture pictures;
    ModulationVisualizerPainter::RailOutline railOutline;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MonoModulationVisualizer)
};

} // namespace nrl
