#pragma once

#include <kra_processor/kra_processor.h>
#include <kra_dsp/kra_dsp.h>

#include "dsp/BufferSplitter.h"
#include "dsp/IMonoModulatorValuesAccess.h"
#include "dsp/IPolyModulatorValuesAccess.h"
#include "dsp/modulation/LfoModulator.h"
#include "dsp/modulation/LfoModulatorController.h"
#include "dsp/modulation/MacroModulator.h"
#include "dsp/NimBrelProcessor.h"
#include "dsp/spaces/VectorSpaceController.h"
#include "dsp/spaces/VectorSpaceProcessors.h"
#include "parameters/ParameterDirector.h"

/** The host-facing processor and the hub of the sound engine. */
class NimbrelAudioProcessor : public kra::PluginProcessor,
                              public nrl::IMonoModulatorValuesAccess,
                              public nrl::IPolyModulatorValuesAccess
{
public:
    NimbrelAudioProcessor();
    ~NimbrelAudioProcessor() override;

    const juce::String getName() const override;
    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    void releaseResources() override;
    /** Audio thread: never allocates, locks or logs. */
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    using kra::PluginProcessor::processBlock;
    juce::AudioProcessorParameter* getBypassParameter() const override;
    juce::AudioProcessorEditor* createEditor() override;

    void fillMonoModulationValueTable (nrl::MonoModulators::ValueTable& table) override;
    void fillTransformedPolyModulationValueTable (nrl::PolyModulators::ValueTable& table, nrl::PolyModulatorId id) override;
    void fillInitialPolyModulationValueTable (nrl::PolyModulators::ValueTable& table, nrl::PolyModulatorId id) override;

    /** Each open editor adds 1 while it exists; values are published only while
        this is above 0. */
    std::atomic<int>& getEditorCounter() noexcept { return editorCounter; }

    /** The preset library's tree, a new reference each time. The library is
        created on the first call and lives as long as the processor.
        Message thread only, or under the message manager's lock. */
    juce::ValueTree getPresetModel();

private:
    /** The preset model, then its synchronisation with this processor. */
    struct PresetModel;

    void defineOwnParameters();
    void createParameters();
    void setVoiceCount (float realValue);
    /** Reads every sample that is not finite as 0 in the channels the chain
        processes, so that one bad sample from upstream cannot stay in a
        delay line or the limiter. */
    static void zeroNonFiniteInput (juce::AudioBuffer<float>& buffer) noexcept;
    /** Fills the mono table from the macros and the LFOs' current values, then
        lets the LFO controllers apply it and the LFOs advance over the section. */
    void modulateSection (nrl::MonoModulators::ValueTable& monoValues, double sectionPpq, int numSamples);
    /** One section of a block, after modulateSection: buffer is the section's
        view of the host samples (every channel), monoValues this section's
        macro and LFO values; the samples are processed in place. */
    void processSection (juce::AudioBuffer<float>& buffer, nrl::MonoModulators::ValueTable& monoValues);
    void publish (const nrl::MonoModulators::ValueTable& monoValues);

    // Built in this order, which matters: the macros, the LFO and
    // vector-space controllers and the effect chain add their parameter
    // definitions to the director as they are built, and the host numbers
    // the parameters of each kind in the order they were added; the LFOs and
    // the spaces' processors come before the controllers that refer to them.
    std::atomic<int> editorCounter { 0 };
    nrl::ParameterDirector parameterDirector;
    bool bypassed = false;
    // Empty until the first getPresetModel.
    std::unique_ptr<PresetModel> presetModel;
    nrl::BufferSplitter::Creator splitterCreator;
    std::array<nrl::MacroModulator, 4> macros;
    std::array<nrl::LfoModulator, 6> lfos {};
    std::array<nrl::LfoModulatorController, 6> lfoControllers;
    nrl::VectorSpaceProcessors vectorSpaceProcessors {};
    std::array<nrl::VectorSpaceController, nrl::NumVectorSpaces> vectorSpaceControllers {
        nrl::VectorSpaceController (parameterDirector, 1, vectorSpaceProcessors[0]),
        nrl::VectorSpaceController (parameterDirector, 2, vectorSpaceProcessors[1]),
        nrl::VectorSpaceController (parameterDirector, 3, vectorSpaceProcessors[2])
    };
    // The publish area, written by the audio thread with atomic exchanges.
    nrl::MonoModulators::AtomicValueTable publishedMonoValues {};
    nrl::PolyModulators::AtomicValueTable publishedInitialPolyValues {};
    nrl::PolyModulators::AtomicValueTable publishedTransformedPolyValues {};
    kra::dsp::SafetyLimiter safetyLimiter;
    // Last, so that its parameter definitions follow the other members'.
    nrl::NimBrelProcessor effectChain { parameterDirector };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NimbrelAudioProcessor)
};
