#include "PluginProcessor.h"

#include "dsp/NimBrelProcessor.h"
#include "parameters/ParameterTextFunctions.h"
#include "parameters/VoiceParameters.h"

NimbrelAudioProcessor::NimbrelAudioProcessor()
    : kra::PluginProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), true))
{
    defineOwnParameters();
    createParameters();
}

NimbrelAudioProcessor::~NimbrelAudioProcessor() = default;

void NimbrelAudioProcessor::defineOwnParameters()
{
    kra::IntParameterOptions voiceCount;
    voiceCount.identifier = nrl::VoiceParameters::VoiceCount;
    voiceCount.minimum = 1;
    voiceCount.maximum = 16;
    voiceCount.defaultValue = 8;
    voiceCount.name = "Voices";
    voiceCount.valueToText = &nrl::ParameterTextFunctions::Discrete;
    voiceCount.onChange = [this] (float value) { setVoiceCount (value); };
    voiceCount.versionHint = 1;
    parameterDirector.publicDirector.intParameters.push_back (std::move (voiceCount));

    auto& bypass = parameterDirector.publicDirector.addBool (nrl::NimBrelProcessor::BypassParameter, false);
    bypass.name = "Bypass";
    // NaN compares unequal to 0, so it counts as bypassed.
    bypass.onChange = [this] (float value) { bypassed = (value != 0.0f); };
}

void NimbrelAudioProcessor::createParameters()
{
    kra::ParameterCreationHandler publicHandler (*this);
    publicHandler.createAll (parameterDirector.publicDirector);

    kra::PrivateParameterCreationHandler internalHandler (*this);
    internalHandler.createAll (parameterDirector.internalDirector);
}

void NimbrelAudioProcessor::setVoiceCount (float realValue)
{
    // The dispatch clamps to the range already; a value from anywhere else
    // must still never count more than 16 voices.
    const auto voices = juce::jlimit (1, 16, (int) std::round (realValue));
    juce::ignoreUnused (voices);
}

const juce::String NimbrelAudioProcessor::getName() const
{
    return "Nimbrel";
}

void NimbrelAudioProcessor::prepareToPlay (double, int)
{
}

void NimbrelAudioProcessor::releaseResources()
{
}

void NimbrelAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    juce::ignoreUnused (midi);
    juce::ScopedNoDenormals noDenormals;

    dispatchParameterChanges();

    if (bypassed)
        return;

    nrl::MonoModulators::ValueTable monoValues {};

    if (buffer.getNumSamples() > 0)
        processSection (buffer, 0, buffer.getNumSamples(), monoValues);

    if (editorCounter.load (std::memory_order_relaxed) > 0)
        publish (monoValues);
}

void NimbrelAudioProcessor::processSection (juce::AudioBuffer<float>& buffer,
                                            int startSample,
                                            int numSamples,
                                            nrl::MonoModulators::ValueTable& monoValues)
{
    juce::ignoreUnused (buffer, startSample, numSamples, monoValues);
}

void NimbrelAudioProcessor::publish (const nrl::MonoModulators::ValueTable& monoValues)
{
    for (std::size_t i = 0; i < monoValues.size(); ++i)
        publishedMonoValues[i].exchange (monoValues[i], std::memory_order_relaxed);
}

juce::AudioProcessorParameter* NimbrelAudioProcessor::getBypassParameter() const
{
    return findParameter (nrl::NimBrelProcessor::BypassParameter);
}

juce::AudioProcessorEditor* NimbrelAudioProcessor::createEditor()
{
    // Until the product's own editor exists, hosts get JUCE's generic one
    // rather than no window at all.
    return new juce::GenericAudioProcessorEditor (*this);
}

void NimbrelAudioProcessor::fillMonoModulationValueTable (nrl::MonoModulators::ValueTable& table)
{
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = publishedMonoValues[i].load (std::memory_order_relaxed);
}

namespace
{
void copyRow (nrl::PolyModulators::ValueTable& table,
              const nrl::PolyModulators::AtomicValueTable& published,
              nrl::PolyModulatorId id)
{
    const auto row = nrl::PolyModulators::indexOf (id);

    for (std::size_t voice = 0; voice < nrl::MaxVoices; ++voice)
        table[row][voice] = published[row][voice].load (std::memory_order_relaxed);
}
} // namespace

void NimbrelAudioProcessor::fillTransformedPolyModulationValueTable (nrl::PolyModulators::ValueTable& table,
                                                                     nrl::PolyModulatorId id)
{
    copyRow (table, publishedTransformedPolyValues, id);
}

void NimbrelAudioProcessor::fillInitialPolyModulationValueTable (nrl::PolyModulators::ValueTable& table,
                                                                 nrl::PolyModulatorId id)
{
    copyRow (table, publishedInitialPolyValues, id);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new NimbrelAudioProcessor();
}
