#pragma once

#include "gui/IComponentData.h"
#include "gui/visualizers/ModulationVisualizerPainter.h"
#include "parameters/ModulatorsImpl.h"
#include "parameters/ParameterId.h"

#include <kra_gui/kra_gui.h>

namespace nrl
{
/** Behind the knob of an effect parameter: the arc its six vector-space
    amounts can reach around the value, and one point per voice where the
    voice's transformed coordinates take it, looked at every frame of the
    editor's frame clock and repainted when what it draws changes. Draws
    nothing while no amount is set, or when the identifier has no
    parameter. Takes no mouse clicks. Message thread only. */
class PolyModulationVisualizer : public juce::Component,
                                 private FrameClock::Follower
{
public:
    /** id: an effect parameter, without assignment. */
    PolyModulationVisualizer (IComponentData& data, const ParameterId& id);
    ~PolyModulationVisualizer() override;

    void paint (juce::Graphics& g) override;

    /** The voices drawn, 1 to 16. */
    int getVoiceCount() const noexcept { return voiceCount; }

private:
    void advanceFrame() override;
    ModulationVisualizerPainter::Picture picture() const;

    FrameClock& clock;
    IVectorSpaceAccess* access = nullptr;
    kra::ValueTreeCallbacks callbacks;
    float base = 0.0f;
    std::array<float, NumPolyModulators> depths {};
    int voiceCount = 1;
    bool hasParameter = false;
    ModulationVisualizerPainter::FramedPicture pictures;
    ModulationVisualizerPainter::RailOutline railOutline;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PolyModulationVisualizer)
};

} // namespace nrl
