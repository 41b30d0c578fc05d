#pragma once

#include "gui/IComponentData.h"

#include <kra_gui/kra_gui.h>

namespace nrl
{
/** A dot that is filled while its bool parameter is on; a left click flips
    the parameter. Without a parameter it draws nothing and edits nothing.
    Message thread only. */
class ToggleButton : public kra::ToggleButtonVisualizer
{
public:
    ToggleButton (IComponentData& data, const juce::Identifier& id);
    ~ToggleButton() override;

    void internalPaint (juce::Graphics& g, juce::var value) override;
    void paintToggle (juce::Graphics& g, bool isOn) override;

private:
    juce::RangedAudioParameter* parameter = nullptr;
    kra::ParameterToggleButtonListener toggleListener;
    kra::MouseEventRepaint hoverRepaint { this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ToggleButton)
};

} // namespace nrl
