#pragma once

namespace kra
{
/** A component drawn from one property of a value tree: it keeps the
    property's last value and repaints whenever the property changes.
    Subclasses draw in internalPaint. Message thread only. */
class ValueVisualizerBase : public juce::Component
{
public:
    /** Reads the property once now (void when absent), then follows it. */
    ValueVisualizerBase (juce::ValueTree tree, const juce::Identifier& property);
    ~ValueVisualizerBase() override;

    void paint (juce::Graphics& g) override;

    virtual void internalPaint (juce::Graphics& g, juce::var value) = 0;

private:
    ValueTreeCallbacks callbacks;
    juce::var value;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ValueVisualizerBase)
};

} // namespace kra
