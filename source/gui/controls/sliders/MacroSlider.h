#pragma once

#include "Slider.h"
#include "gui/controls/EmphasisArea.h"
#include "models/modulation/ModulationsModel.h"

namespace nrl
{
/** A macro knob, or the mix knob. Built with its macro it is also that
    modulator's control: hovering it emphasizes the macro everywhere, and
    it glows while the macro is emphasized. */
class MacroSlider : public Slider
{
public:
    MacroSlider (IComponentData& data, const juce::Identifier& id);
    MacroSlider (IComponentData& data, const juce::Identifier& id, MonoModulatorId modulator);
    ~MacroSlider() override;

    void resized() override;
    void paintValue (juce::Graphics& g, float value) override;

private:
    EmphasisArea area;
    ModulationsModel::State state;
    std::unique_ptr<ModulationsModel::MouseListener> emphasis;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MacroSlider)
};

} // namespace nrl
