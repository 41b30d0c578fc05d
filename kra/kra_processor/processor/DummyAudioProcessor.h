#pragma once

namespace kra
{
/** Owns the hidden parameters so they behave like any JUCE parameter without
    being listed to the host. Never handed to a host. */
class DummyAudioProcessor final : public PluginProcessor
{
public:
    DummyAudioProcessor();

    const juce::String getName() const override { return "Dummy"; }
    void prepareToPlay (double, int) override {}
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DummyAudioProcessor)
};

} // namespace kra
