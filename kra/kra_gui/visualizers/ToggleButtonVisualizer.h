#pragma once

namespace kra
{
/** A value visualizer for an on/off value: the property's value reaches
    paintToggle as a bool (off when void). The default look is a rounded
    button reading "On" or "Off". */
class ToggleButtonVisualizer : public ValueVisualizerBase
{
public:
    ToggleButtonVisualizer (juce::ValueTree tree, const juce::Identifier& property);
    ~ToggleButtonVisualizer() override;

    void internalPaint (juce::Graphics& g, juce::var value) override;

    virtual void paintToggle (juce::Graphics& g, bool isOn);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ToggleButtonVisualizer)
};

} // namespace kra
