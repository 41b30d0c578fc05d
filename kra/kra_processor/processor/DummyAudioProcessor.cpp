/*
 * Sets up the base processor with one stereo input and one stereo output, both enabled.
 */
namespace kra
{
DummyAudioProcessor::DummyAudioProcessor()
    : PluginProcessor (BusesProperties()
                           .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                           .withOutput ("Output", juce::AudioChannelSet::stereo(), true))
{
}

} // namespace kra
