#pragma once

#include "gui/IComponentData.h"
#include "models/modulation/ModulationsModel.h"
#include "models/modulation/MonoModulatorsModel.h"
#include "models/modulation/PolyModulatorsModel.h"
#include "models/parameters/PluginParametersModel.h"
#include "models/ui/UiModel.h"
#include "plugin/PluginProcessor.h"
#include "support/TemporaryHome.h"

namespace nrltest
{
/** Modulator values that a test sets by hand in place of the audio thread's. */
struct FakeModulatorValues : nrl::IMonoModulatorValuesAccess, nrl::IPolyModulatorValuesAccess
{
    void fillMonoModulationValueTable (nrl::MonoModulators::ValueTable& table) override { table = mono; }

    void fillTransformedPolyModulationValueTable (nrl::PolyModulators::ValueTable& table, nrl::PolyModulatorId id) override
    {
        const auto row = nrl::PolyModulators::indexOf (id);
        table[row] = transformed[row];
    }

    void fillInitialPolyModulationValueTable (nrl::PolyModulators::ValueTable& table, nrl::PolyModulatorId id) override
    {
        const auto row = nrl::PolyModulators::indexOf (id);
        table[row] = initial[row];
    }

    nrl::MonoModulators::ValueTable mono {};
    nrl::PolyModulators::ValueTable initial {};
    nrl::PolyModulators::ValueTable transformed {};
};

/** What a panel or control gets from the editor, without an editor: the real
    processor's parameters, the editor's models over modulator values that
    the test sets, a UI model on a temporary HOME whose main display is
    1080 pixels high, and an empty preset tree. The models' timers are
    stopped; tick() steps each once, so what a widget sees is repeatable.
*/
class FakeComponentData : public nrl::IComponentData, public nrl::IVectorSpaceAccess
{
public:
    FakeComponentData()
    {
        for (const auto& id : processor.getParameterIdList())
            parameters.addParameter (processor.findParameter (id));

        parameters.stopTimer();
        mono.stopTimer();
        poly.stopTimer();
    }

    /** One tick of every polling model. */
    void tick()
    {
        parameters.timerCallback();
        mono.timerCallback();
        poly.timerCallback();
    }

    /** Sets a parameter as the host would (no gesture) and ticks. */
    void setParameter (const juce::Identifier& id, float normalised)
    {
        if (auto* parameter = getParameter (id))
            parameter->setValueNotifyingHost (normalised);

        tick();
    }

    juce::ValueTree getParameterModel() override { return parameters.getTree(); }
    juce::ValueTree getMonoModulatorsModel() override { return mono.getTree(); }
    juce::ValueTree getPresetModel() override { return presets; }
    juce::ValueTree getUiModel() override { return ui.getTree(); }
    juce::ValueTree getModulationsModel() override { return modulations.getTree(); }
    std::vector<juce::Identifier> getParameterIds() override { return processor.getParameterIdList(); }
    juce::RangedAudioParameter* getParameter (const juce::Identifier& id) override { return processor.findParameter (id); }
    nrl::IVectorSpaceAccess& getVectorSpaceAccess() override { return *this; }
    nrl::FrameClock& getFrameClock() override { return frames; }

    View readInitial (nrl::PolyModulatorId id) override { return View (poly.initialTable[nrl::PolyModulators::indexOf (id)]); }
    View readTransformed (nrl::PolyModulatorId id) override
    {
        return View (poly.transformedTable[nrl::PolyModulators::indexOf (id)]);
    }

    /** Never ticks by itself: frames.tick() steps the visualizers. First,
        so that it outlives whatever follows it. */
    nrl::FrameClock frames;
    TemporaryHome home;
    NimbrelAudioProcessor processor;
    FakeModulatorValues values;
    nrl::PluginParametersModel parameters;
    nrl::MonoModulatorsModel mono { values };
    nrl::PolyModulatorsModel poly { values };
    nrl::UiModel ui { [] { return std::optional<int> (1080); } };
    nrl::ModulationsModel modulations;
    juce::ValueTree presets { "presets" };
};

} // namespace nrltest
