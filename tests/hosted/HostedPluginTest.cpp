#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include "support/JuceAssertions.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace
{
std::unique_ptr<juce::AudioPluginInstance> loadPlugin (double sampleRate, int blockSize)
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> descriptions;
    format.findAllTypesForFile (descriptions, NIMBREL_VST3_PATH);

    if (descriptions.isEmpty())
        return nullptr;

    juce::String error;
    auto instance = format.createInstanceFromDescription (*descriptions[0], sampleRate, blockSize, error);
    EXPECT_TRUE (error.isEmpty()) << error;
    return instance;
}

juce::AudioProcessorParameter* parameterNamed (juce::AudioProcessor& processor, const juce::String& name)
{
    for (auto* parameter : processor.getParameters())
        if (parameter->getName (100) == name)
            return parameter;
    return nullptr;
}

// The VST3 wrapper forms parameter ids from a hash of our identifiers.
juce::String vst3IdFor (const juce::String& identifier)
{
    return juce::String ((juce::uint32) identifier.hashCode() & 0x7fffffffu);
}

TEST (HostedVst3, InstantiatesAndNamesItself)
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> descriptions;
    format.findAllTypesForFile (descriptions, NIMBREL_VST3_PATH);

    ASSERT_EQ (descriptions.size(), 1);
    EXPECT_EQ (descriptions[0]->name, "Nimbrel");
    EXPECT_EQ (descriptions[0]->manufacturerName, "Pelk Audio");
    EXPECT_EQ (descriptions[0]->version, "1.0.0");
    EXPECT_FALSE (descriptions[0]->isInstrument);

    const auto instance = loadPlugin (48000.0, 512);
    ASSERT_NE (instance, nullptr);
    EXPECT_EQ (instance->getName(), "Nimbrel");

    // A validator rejects a parameter without a title.
    for (auto* parameter : instance->getParameters())
        EXPECT_TRUE (parameter->getName (128).isNotEmpty()) << parameter->getParameterIndex();
}

TEST (HostedVst3, ExposesVoiceCountAndBypassAsTheHostBypass)
{
    const auto instance = loadPlugin (48000.0, 512);
    ASSERT_NE (instance, nullptr);

    auto* voices = parameterNamed (*instance, "Voices");
    ASSERT_NE (voices, nullptr);
    auto* voicesWithId = dynamic_cast<juce::HostedAudioProcessorParameter*> (voices);
    ASSERT_NE (voicesWithId, nullptr);
    EXPECT_EQ (voicesWithId->getParameterID(), vst3IdFor ("VoiceCount"));

    auto* bypass = instance->getBypassParameter();
    ASSERT_NE (bypass, nullptr);
    EXPECT_EQ (bypass->getName (100), "Bypass");
    EXPECT_EQ (dynamic_cast<juce::HostedAudioProcessorParameter*> (bypass)->getParameterID(), vst3IdFor ("Bypass"));
}

TEST (HostedVst3, ProcessesStereoBlocksAtCommonRatesAndSizes)
{
    for (const auto sampleRate : { 44100.0, 48000.0, 96000.0 })
    {
        const auto instance = loadPlugin (sampleRate, 1024);
        ASSERT_NE (instance, nullptr);

        for (const auto blockSize : { 64, 128, 256, 512, 1024 })
        {
            instance->releaseResources();
            instance->setPlayConfigDetails (2, 2, sampleRate, blockSize);
            instance->prepareToPlay (sampleRate, blockSize);
            // The limiter's lookahead, 10 ms less one sample, reaches the host
            // as latency through the wrapper's restart request on the message thread.
            const auto latency = juce::roundToInt (sampleRate / 100.0) - 1;
            for (int i = 0; i < 100 && instance->getLatencySamples() != latency; ++i)
                juce::MessageManager::getInstance()->runDispatchLoopUntil (10);
            EXPECT_EQ (instance->getLatencySamples(), latency) << sampleRate;

            juce::Random random (blockSize);
            juce::AudioBuffer<float> buffer (2, blockSize);
            juce::MidiBuffer midi;

            for (int block = 0; block < 20; ++block)
            {
                for (int c = 0; c < 2; ++c)
                    for (int i = 0; i < blockSize; ++i)
                        buffer.setSample (c, i, 0.5f * (random.nextFloat() * 2.0f - 1.0f));

                instance->processBlock (buffer, midi);

                for (int c = 0; c < 2; ++c)
                    for (int i = 0; i < blockSize; ++i)
                        ASSERT_TRUE (std::isfinite (buffer.getSample (c, i))) << sampleRate << " " << blockSize;
            }
        }
    }
}

TEST (HostedVst3, StateSavedThroughTheHostRestoresEveryValue)
{
    const auto first = loadPlugin (48000.0, 512);
    ASSERT_NE (first, nullptr);

    juce::Random random (7);
    for (auto* parameter : first->getParameters())
        parameter->setValueNotifyingHost (random.nextFloat());

    juce::MemoryBlock state;
    first->getStateInformation (state);
    ASSERT_GT (state.getSize(), 0u);

    const auto second = loadPlugin (48000.0, 512);
    ASSERT_NE (second, nullptr);
    second->setStateInformation (state.getData(), (int) state.getSize());

    const auto& a = first->getParameters();
    const auto& b = second->getParameters();
    ASSERT_EQ (a.size(), b.size());
    for (int i = 0; i < a.size(); ++i)
        EXPECT_NEAR (b[i]->getValue(), a[i]->getValue(), 1.0e-5f) << a[i]->getName (100);
}

// A new instance, before the host sets anything, holds the starter preset;
// the chain's mix, which the preset leaves alone, is at its default.
TEST (HostedVst3, ANewInstanceHoldsTheStarterPreset)
{
    const auto instance = loadPlugin (48000.0, 512);
    ASSERT_NE (instance, nullptr);

    std::map<juce::String, juce::AudioProcessorParameter*> byId;
    for (auto* parameter : instance->getParameters())
        if (auto* withId = dynamic_cast<juce::HostedAudioProcessorParameter*> (parameter))
            byId[withId->getParameterID()] = parameter;

    const struct
    {
        const char* identifier;
        float value;
    } cases[] = {
        { "VoiceCount", 0.2f },
        { "ProcessorType1", 5.0f / 6.0f },
        { "ProcessorType2", 1.0f / 6.0f },
        { "ProcessorType3", 0.5f },
        { "Macro_1", 0.226516f },
        { "Shape_Lfo1", 0.8f },
        { "Type_VectorSpace1Transform1", 3.0f / 7.0f },
        { "X_VectorSpace1Transform2", 0.75f },
        { "AllpassOrder1_Effect", 1.0f },
        { "BalanceGain1_Effect", 0.8f },
        { "DelayFeedback2_Effect", 0.708703f },
        { "DistortionAmount0_Effect", 0.932719f },
        { "FilterCutoff2_Effect", 1.0f },
    };

    for (const auto& c : cases)
    {
        const auto found = byId.find (vst3IdFor (c.identifier));
        ASSERT_NE (found, byId.end()) << c.identifier;
        EXPECT_NEAR (found->second->getValue(), c.value, 1.0e-5f) << c.identifier;
    }

    auto* mix = byId[vst3IdFor ("Mix")];
    ASSERT_NE (mix, nullptr);
    EXPECT_NEAR (mix->getValue(), mix->getDefaultValue(), 1.0e-6f);
    EXPECT_EQ (parameterNamed (*instance, "Voices")->getText (0.2f, 100), "4");
}

/** HOME pointed at an empty temporary folder while it lives: the editor
    then finds no settings file, and writes none into the real home. */
class EmptyHome
{
public:
    EmptyHome()
    {
        folder.createDirectory();

        if (const char* home = std::getenv ("HOME"))
            previous = home;

        ::setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);
    }

    ~EmptyHome()
    {
        if (previous.has_value())
            ::setenv ("HOME", previous->c_str(), 1);
        else
            ::unsetenv ("HOME");

        folder.deleteRecursively();
    }

    const juce::File folder { juce::File::getSpecialLocation (juce::File::tempDirectory)
                                  .getChildFile ("nimbrel-hosted-" + juce::Uuid().toString()) };

private:
    std::optional<std::string> previous;
};

TEST (HostedVst3, OpensItsEditorAtTheCollapsedSizeAndClosesIt)
{
    const EmptyHome home;
    auto instance = loadPlugin (48000.0, 512);
    ASSERT_NE (instance, nullptr);
    ASSERT_TRUE (instance->hasEditor());

    std::unique_ptr<juce::AudioProcessorEditor> editor (instance->createEditorIfNeeded());
    ASSERT_NE (editor, nullptr);
    // 1000 x 657 at the first zoom, which follows the screen's height; the
    // host sees the zoomed size.
    const auto zoom = editor->getWidth() / 1000.0;
    EXPECT_TRUE (zoom == 0.75 || zoom == 1.0 || zoom == 1.25 || zoom == 1.5 || zoom == 1.75 || zoom == 2.0)
        << editor->getWidth();
    EXPECT_NEAR (editor->getHeight(), 657.0 * zoom, 1.0);

    editor.reset();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    instance.reset();

    // Opening read the settings; nothing was changed, so nothing was written.
    EXPECT_FALSE (home.folder.getChildFile ("PelkAudio/nimbrel.settings").existsAsFile());
}

} // namespace

// A failed JUCE assertion, in the host or in the loaded module, fails the
// test during which it fired, or the run.
int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);
    const nrltest::JuceAssertionFailures assertions (true);
    int result = 0;

    {
        juce::ScopedJuceInitialiser_GUI juce;
        result = RUN_ALL_TESTS();
    }

    return assertions.reportOutsideTests() == 0 ? result : 1;
}
