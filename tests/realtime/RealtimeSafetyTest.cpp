#include <gtest/gtest.h>

#include "AudioThreadGuard.h"
#include "dsp/NimBrelProcessor.h"
#include "parameters/VoiceParameters.h"
#include "plugin/PluginProcessor.h"
#include "support/FakePlayHead.h"

#include <mutex>
#include <random>

namespace
{
using nrl::test::AudioThreadCounts;
using nrl::test::AudioThreadGuard;

void expectNothingAsked (const AudioThreadCounts& counts, const std::string& context)
{
    EXPECT_EQ (counts.allocations, 0) << context;
    EXPECT_EQ (counts.deallocations, 0) << context;
    EXPECT_EQ (counts.mutexLocks, 0) << context;
}

// The counting itself must see what it is meant to catch, or every zero
// below would prove nothing.
TEST (RealtimeGuard, SeesAllocationsAndLocks)
{
    static std::mutex mutex;
    static void* volatile escape = nullptr;
    AudioThreadCounts counts;

    {
        AudioThreadGuard guard;
        escape = new int (1);
        delete static_cast<int*> (escape);
        std::vector<float> grown;
        grown.resize (100);
        { std::lock_guard lock (mutex); }

        if (AudioThreadGuard::interposesMalloc())
        {
            escape = std::malloc (16);
            std::free (escape);
        }

        counts = guard.getCounts();
    }

    EXPECT_GE (counts.allocations, AudioThreadGuard::interposesMalloc() ? 3 : 2);
    EXPECT_GE (counts.deallocations, AudioThreadGuard::interposesMalloc() ? 2 : 1);
    EXPECT_EQ (counts.mutexLocks, 1);
}

/** A prepared processor fed noise, whose parameters the test moves between
    blocks the way a host or the editor would: by setting normalised values. */
class Session
{
public:
    Session (double sampleRate, int blockSize, int numChannels = 2)
        : random (1234)
    {
        if (numChannels != 2)
            processor.setPlayConfigDetails (numChannels, numChannels, sampleRate, blockSize);

        processor.prepareToPlay (sampleRate, blockSize);

        for (const auto& identifier : processor.getParameterIdList())
            parameters.push_back (processor.findParameter (identifier));
    }

    void set (const juce::Identifier& identifier, float normalised)
    {
        auto* parameter = processor.findParameter (identifier);
        ASSERT_NE (parameter, nullptr) << identifier.toString();
        parameter->setValue (normalised);
    }

    void setSlotTypes (nrl::IEffectProcessor::Type type)
    {
        for (const auto* identifier : { &nrl::NimBrelProcessor::ProcessorType1,
                                        &nrl::NimBrelProcessor::ProcessorType2,
                                        &nrl::NimBrelProcessor::ProcessorType3 })
            set (*identifier, (float) type / 6.0f);
    }

    void setVoiceCount (int voices) { set (nrl::VoiceParameters::VoiceCount, (float) (voices - 1) / 15.0f); }

    /** Every parameter but the bypass, the slot types and the voice count
        to a random value. */
    void randomiseEffects()
    {
        for (auto* parameter : parameters)
            if (! isStructural (parameter->getIdentifier()))
                parameter->setValue (uniform (random));
    }

    /** Every parameter but the bypass to a random value. */
    void randomiseAll()
    {
        for (auto* parameter : parameters)
            if (parameter->getIdentifier() != nrl::NimBrelProcessor::BypassParameter)
                parameter->setValue (uniform (random));
    }

    /** One block of noise of the given length, processed while counting. */
    AudioThreadCounts processBlock (int numSamples, int numChannels = 2)
    {
        buffer.setSize (numChannels, numSamples, false, false, true);

        for (int c = 0; c < buffer.getNumChannels(); ++c)
            for (int i = 0; i < numSamples; ++i)
                buffer.setSample (c, i, 2.0f * uniform (random) - 1.0f);

        AudioThreadGuard guard;
        processor.processBlock (buffer, midi);
        return guard.getCounts();
    }

    NimbrelAudioProcessor processor;
    std::mt19937 random;

private:
    static bool isStructural (const juce::Identifier& identifier)
    {
        return identifier == nrl::NimBrelProcessor::BypassParameter || identifier == nrl::VoiceParameters::VoiceCount
               || identifier == nrl::NimBrelProcessor::ProcessorType1 || identifier == nrl::NimBrelProcessor::ProcessorType2
               || identifier == nrl::NimBrelProcessor::ProcessorType3;
    }

    std::vector<kra::Parameter*> parameters;
    juce::AudioBuffer<float> buffer { 2, 8192 };
    juce::MidiBuffer midi;
    std::uniform_real_distribution<float> uniform { 0.0f, 1.0f };
};

class RealtimeSlotType : public testing::TestWithParam<int>
{
};

// The first block after prepareToPlay dispatches every parameter; each
// later one follows new effect settings, and the voice count walks 1 to 16.
TEST_P (RealtimeSlotType, NothingIsAllocatedOrLockedForAnyVoiceCount)
{
    const auto type = (nrl::IEffectProcessor::Type) GetParam();
    Session session (48000.0, 512);
    session.setSlotTypes (type);

    for (int voices = 1; voices <= 16; ++voices)
    {
        session.setVoiceCount (voices);

        for (int block = 0; block < 3; ++block)
        {
            expectNothingAsked (session.processBlock (512),
                                "type " + std::to_string (GetParam()) + ", " + std::to_string (voices) + " voices");
            session.randomiseEffects();
        }
    }
}

INSTANTIATE_TEST_SUITE_P (Types, RealtimeSlotType, testing::Range (0, 7));

struct SessionCase
{
    double sampleRate;
    int announcedBlockSize;
};

class RealtimeChanges : public testing::TestWithParam<SessionCase>
{
};

// Types, voice count and every other parameter change between blocks of
// every length up to the announced one, and now and then a longer block
// than announced, as some hosts send.
TEST_P (RealtimeChanges, NothingIsAllocatedOrLockedWhileEverythingChanges)
{
    const auto [sampleRate, announced] = GetParam();
    Session session (sampleRate, announced);
    std::uniform_int_distribution<int> length (1, announced);

    for (int block = 0; block < 400; ++block)
    {
        const auto numSamples = block % 50 == 49 ? announced * 3 + 17 : length (session.random);
        expectNothingAsked (session.processBlock (numSamples), "block " + std::to_string (block));
        session.randomiseAll();
    }
}

INSTANTIATE_TEST_SUITE_P (Sessions,
                          RealtimeChanges,
                          testing::Values (SessionCase { 48000.0, 512 }, SessionCase { 96000.0, 64 }, SessionCase { 44100.0, 2048 }),
                          [] (const auto& info)
                          {
                              return std::to_string ((int) info.param.sampleRate) + "Hz_" + std::to_string (info.param.announcedBlockSize) + "Samples";
                          });

class RealtimeChannels : public testing::TestWithParam<int>
{
};

// From 32 channels on a view of the host buffer would allocate its channel
// table; with a play head the tempo and position are read on every block.
TEST_P (RealtimeChannels, NothingIsAllocatedOrLockedForWideBuffersWithAPlayHead)
{
    const auto channels = GetParam();
    Session session (48000.0, 256, channels);
    FakePlayHead playHead;
    session.processor.setPlayHead (&playHead);

    for (int block = 0; block < 40; ++block)
    {
        playHead.position = FakePlayHead::at (block % 3 == 0 ? juce::Optional<double>() : 100.0 + block,
                                              block % 4 == 0 ? juce::Optional<double>() : 0.25 * block);
        expectNothingAsked (session.processBlock (256, channels), std::to_string (channels) + " channels, block " + std::to_string (block));
        session.randomiseAll();
    }
}

INSTANTIATE_TEST_SUITE_P (Wide, RealtimeChannels, testing::Values (2, 32, 40));

TEST (RealtimePrepare, ASecondPrepareLeavesTheAudioThreadClean)
{
    Session session (44100.0, 256);
    session.randomiseAll();
    session.processBlock (256);

    session.processor.prepareToPlay (96000.0, 1024);

    for (int block = 0; block < 50; ++block)
    {
        expectNothingAsked (session.processBlock (1024), "block " + std::to_string (block));
        session.randomiseAll();
    }
}

} // namespace
