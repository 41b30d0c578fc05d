#include "PluginProcessor.h"

#include <NimbrelStarterPreset.h>

#include "dsp/NimBrelProcessor.h"
#include "models/PresetModel.h"
#include "models/PresetModelSync.h"
#include "parameters/ParameterTextFunctions.h"
#include "parameters/VoiceParameters.h"

NimbrelAudioProcessor::NimbrelAudioProcessor()
    : kra::PluginProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      macros { { { parameterDirector, 1 }, { parameterDirector, 2 }, { parameterDirector, 3 }, { parameterDirector, 4 } } },
      lfoControllers { { { parameterDirector, nrl::LfoModulatorController::ParameterIds (1), lfos[0] },
                         { parameterDirector, nrl::LfoModulatorController::ParameterIds (2), lfos[1] },
                         { parameterDirector, nrl::LfoModulatorController::ParameterIds (3), lfos[2] },
                         { parameterDirector, nrl::LfoModulatorController::ParameterIds (4), lfos[3] },
                         { parameterDirector, nrl::LfoModulatorController::ParameterIds (5), lfos[4] },
                         { parameterDirector, nrl::LfoModulatorController::ParameterIds (6), lfos[5] } } }
{
    defineOwnParameters();
    createParameters();
    // Values only: the engine follows them at the first block's dispatch.
    setStateInformation (NimbrelStarterPreset::StarterPreset_nimbrel, NimbrelStarterPreset::StarterPreset_nimbrelSize);
}

// The sync is declared last, so it goes before the model it listens to.
struct NimbrelAudioProcessor::PresetModel
{
    explicit PresetModel (kra::PluginProcessor& processor)
        : sync (model.getTree(), processor)
    {
    }

    nrl::PresetModel model;
    nrl::PresetModelSync sync;
};

NimbrelAudioProcessor::~NimbrelAudioProcessor() = default;

juce::ValueTree NimbrelAudioProcessor::getPresetModel()
{
    // On Linux the VST3 wrapper builds the editor on the host's thread while
    // its own thread is still JUCE's message thread (until the host's run
    // loop arrives with the window), holding the message manager's lock, which
    // keeps that thread waiting: as safe as the message thread itself.
    JUCE_ASSERT_MESSAGE_MANAGER_IS_LOCKED

    if (presetModel == nullptr)
        presetModel = std::make_unique<PresetModel> (*this);

    return presetModel->model.getTree();
}

void NimbrelAudioProcessor::defineOwnParameters()
{
    kra::IntParameterOptions voiceCount;
    voiceCount.identifier = nrl::VoiceParameters::VoiceCount;
    voiceCount.minimum = 1;
    voiceCount.maximum = 16;
    voiceCount.defaultValue = 8;
    voiceCount.name = "Voices";
    voiceCount.valueToText = &nrl::ParameterTextFunctions::Discrete;
    voiceCount.textToValue = &nrl::ParameterTextFunctions::DiscreteFromText;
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
    if (std::isnan (realValue))
        return;

    const auto voices = juce::jlimit (1, 16, (int) std::round (realValue));
    effectChain.setVoiceCount (voices);

    for (auto& controller : vectorSpaceControllers)
        controller.setVoiceCount (voices);
}

const juce::String NimbrelAudioProcessor::getName() const
{
    return "Nimbrel";
}

void NimbrelAudioProcessor::prepareToPlay (double sampleRate, int samplesPerBlock)
{
    splitterCreator.sampleRate = sampleRate;
    splitterCreator.setSectionLength (10000.0);

    for (auto& lfo : lfos)
        lfo.setSampleRate (sampleRate);

    safetyLimiter.prepare (sampleRate);
    effectChain.prepare (getTotalNumOutputChannels(), sampleRate, samplesPerBlock);

    // The limiter runs on stereo buffers only (the host's buffer holds the
    // larger of the input and output channel counts); there its lookahead
    // delays the output, which the host must know to keep the track in time.
    const auto runsLimiter = std::max (getTotalNumInputChannels(), getTotalNumOutputChannels()) == 2;
    setLatencySamples (runsLimiter ? juce::roundToInt (safetyLimiter.getDelayInSamples()) : 0);
}

void NimbrelAudioProcessor::releaseResources()
{
}

void NimbrelAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    juce::ScopedNoDenormals noDenormals;

    dispatchParameterChanges();

    if (bypassed)
        return;

    zeroNonFiniteInput (buffer);

    auto splitter = splitterCreator.create (buffer, midi, getPlayHead());
    nrl::MonoModulators::ValueTable monoValues {};

    // Each section refills the table, so what is published is the last section's.
    while (splitter.hasNext())
    {
        const auto section = splitter.getNext();
        const auto numSamples = section.buffer->getNumSamples();

        modulateSection (monoValues, section.ppqPosition, numSamples);
        processSection (*section.buffer, monoValues);
    }

    if (editorCounter.load (std::memory_order_relaxed) > 0)
        publish (monoValues);
}

void NimbrelAudioProcessor::zeroNonFiniteInput (juce::AudioBuffer<float>& buffer) noexcept
{
    const auto numChannels = std::min (buffer.getNumChannels(), static_cast<int> (nrl::MaxChannels));

    for (int c = 0; c < numChannels; ++c)
        for (auto& sample : std::span (buffer.getWritePointer (c), static_cast<std::size_t> (buffer.getNumSamples())))
            if (! std::isfinite (sample))
                sample = 0.0f;
}

void NimbrelAudioProcessor::modulateSection (nrl::MonoModulators::ValueTable& monoValues,
                                             double sectionPpq,
                                             int numSamples)
{
    // The LFO values come from the phases the previous section left.
    for (std::size_t i = 0; i < macros.size(); ++i)
        monoValues[nrl::MonoModulators::indexOf (nrl::MonoModulatorId::Macro1) + i] = macros[i].getValue();

    for (std::size_t i = 0; i < lfos.size(); ++i)
        monoValues[nrl::MonoModulators::indexOf (nrl::MonoModulatorId::Lfo1) + i] = lfos[i].getValue();

    for (const auto& controller : lfoControllers)
        controller.applyModulators (monoValues);

    for (auto& lfo : lfos)
        lfo.processNextValue (sectionPpq, numSamples);
}

void NimbrelAudioProcessor::processSection (juce::AudioBuffer<float>& buffer,
                                            nrl::MonoModulators::ValueTable& monoValues)
{
    const auto numSamples = buffer.getNumSamples();

    for (std::size_t space = 0; space < nrl::NumVectorSpaces; ++space)
    {
        vectorSpaceControllers[space].applyModulators (monoValues);
        vectorSpaceProcessors[space].performTransformation();
    }

    // Only the first 11 channels are in the section; any beyond pass untouched.
    std::array<std::span<float>, nrl::MaxChannels> channels;
    const auto numChannels = std::min (static_cast<std::size_t> (buffer.getNumChannels()), nrl::MaxChannels);

    for (std::size_t c = 0; c < numChannels; ++c)
        channels[c] = { buffer.getWritePointer (static_cast<int> (c)), static_cast<std::size_t> (numSamples) };

    effectChain.process (vectorSpaceProcessors, std::span (channels).first (numChannels));

    // The limiter guards stereo outputs only; other layouts pass unlimited.
    if (buffer.getNumChannels() == 2)
        safetyLimiter.process (buffer.getWritePointer (0), buffer.getWritePointer (1), numSamples);
}

void NimbrelAudioProcessor::publish (const nrl::MonoModulators::ValueTable& monoValues)
{
    for (std::size_t i = 0; i < monoValues.size(); ++i)
        publishedMonoValues[i].exchange (monoValues[i], std::memory_order_relaxed);

    // Rows VectorSpace1X .. VectorSpace3Y: per space its x, then its y. All
    // 16 points go out whatever the voice count.
    const auto publishSpace = [] (nrl::PolyModulators::AtomicValueTable& rows, std::size_t space, const nrl::VectorSpace& points)
    {
        const auto x = points.getX();
        const auto y = points.getY();

        for (std::size_t i = 0; i < nrl::MaxVoices && i < x.size() && i < y.size(); ++i)
        {
            rows[2 * space][i].exchange (x[i], std::memory_order_relaxed);
            rows[2 * space + 1][i].exchange (y[i], std::memory_order_relaxed);
        }
    };

    for (std::size_t space = 0; space < nrl::NumVectorSpaces; ++space)
        publishSpace (publishedTransformedPolyValues, space, vectorSpaceProcessors[space].transformed);

    for (std::size_t space = 0; space < nrl::NumVectorSpaces; ++space)
        publishSpace (publishedInitialPolyValues, space, vectorSpaceProcessors[space].initial);
}

juce::AudioProcessorParameter* NimbrelAudioProcessor::getBypassParameter() const
{
    return findParameter (nrl::NimBrelProcessor::BypassParameter);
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
