#pragma once

namespace kra
{
/** A value visualizer for a continuous value: the property's value reaches
    paintValue as a float (0 when void). */
class SliderVisualizerBase : public ValueVisualizerBase
{
public:
    SliderVisualizerBase (juce::ValueTree tree, const juce::Identifier& property);
    ~SliderVisualizerBase() override;

    void internalPaint (juce::Graphics& g, juce::var value) override;

    virtual void paintValue (juce::Graphics& g, float value) = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SliderVisualizerBase)
};

} // namespace kra
