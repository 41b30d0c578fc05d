#include <gtest/gtest.h>

#include "plugin/PluginProcessor.h"
#include "support/FakePlayHead.h"

#include <set>

// What hosts and validators do to the processor: read its parameters' titles,
// type values into their fields, send values that are no numbers, and rely
// on the latency it reports.
namespace
{
constexpr auto nan = std::numeric_limits<float>::quiet_NaN();
constexpr auto infinity = std::numeric_limits<float>::infinity();

std::vector<kra::Parameter*> hostParameters (NimbrelAudioProcessor& processor)
{
    std::vector<kra::Parameter*> parameters;

    for (auto* parameter : processor.getParameters())
        parameters.push_back (dynamic_cast<kra::Parameter*> (parameter));

    return parameters;
}

bool isChoiceOrBool (const kra::Parameter& parameter)
{
    return dynamic_cast<const kra::ChoiceParameter*> (&parameter) != nullptr
           || dynamic_cast<const kra::BoolParameter*> (&parameter) != nullptr;
}

// A parameter without a title fails the VST3 validator and shows as an
// unnamed automation lane; switches and choices, which were given no names
// of their own, must also be told apart.
TEST (HostParameterNames, EveryParameterHasATitleAndChoicesAreToldApart)
{
    NimbrelAudioProcessor processor;
    std::set<juce::String> choiceNames;

    for (auto* parameter : hostParameters (processor))
    {
        ASSERT_NE (parameter, nullptr);
        EXPECT_TRUE (parameter->getName (100).isNotEmpty()) << parameter->getParameterID();

        if (isChoiceOrBool (*parameter))
        {
            EXPECT_TRUE (choiceNames.insert (parameter->getName (100)).second) << parameter->getName (100);
        }
    }

    EXPECT_EQ (processor.findParameter ("Macro_1")->getName (100), "Macro 1") << "given names stay";
    EXPECT_EQ (processor.findParameter ("Enable_Lfo3")->getName (100), "Enable_Lfo3");
}

// Each text a parameter shows, typed back, gives a value that shows the
// same text.
TEST (HostParameterTexts, EveryParameterReadsItsOwnTextsBack)
{
    NimbrelAudioProcessor processor;

    for (auto* parameter : hostParameters (processor))
        for (const auto v : { 0.0f, 0.0004f, 0.013f, 0.1f, 0.23f, 0.5f, 0.777f, 0.999f, 1.0f })
        {
            const auto text = parameter->getText (v, 100);
            const auto read = parameter->getValueForText (text);
            EXPECT_EQ (parameter->getText (read, 100), text) << parameter->getParameterID() << " at " << v;
        }
}

TEST (HostParameterTexts, TextThatIsNoNumberChangesNothing)
{
    NimbrelAudioProcessor processor;

    for (auto* parameter : hostParameters (processor))
    {
        if (isChoiceOrBool (*parameter))
            continue;

        parameter->setValue (0.37f);

        for (const auto* text : { "", "abc", "k", "%", "nan", "inf", "-" })
            EXPECT_EQ (parameter->getValueForText (text), 0.37f) << parameter->getParameterID() << " '" << text << "'";
    }
}

TEST (HostParameterTexts, TypedTextsGiveTheValueTheyShow)
{
    const struct
    {
        const char* identifier;
        const char* text;
        float expected;
    } cases[] = {
        { "Macro_1", "023%", 0.23f },
        { "Macro_1", "23", 0.23f },
        { "Macro_1", "150%", 1.0f },
        { "Macro_1", "-20%", 0.0f },
        { "Mix", " 100%", 1.0f },
        { "VoiceCount", "4", 0.2f },
        { "VoiceCount", "40", 1.0f },
        { "FilterCutoff0_Effect", "20.0k", 1.0f },
        { "FilterCutoff0_Effect", "00020hz", 0.0f },
        { "X_VectorSpace1Transform1", "-050%", 0.25f },
        { "X_VectorSpace1Transform1", " 100%", 1.0f },
        { "BalancePan0_Effect", "-100%", 0.0f },
        { "BalancePan0_Effect", " 050%", 0.75f },
    };

    NimbrelAudioProcessor processor;

    for (const auto& c : cases)
    {
        auto* parameter = processor.findParameter (c.identifier);
        ASSERT_NE (parameter, nullptr) << c.identifier;
        EXPECT_NEAR (parameter->getValueForText (c.text), c.expected, 1.0e-6f) << c.identifier << " '" << c.text << "'";
    }

    // Cutoff texts between the ends: the value read shows the text typed.
    auto* cutoff = processor.findParameter ("AllpassCutoff1_Effect");

    for (const auto* text : { "00021hz", "00440hz", "1.5k", "12.3k" })
        EXPECT_EQ (cutoff->getText (cutoff->getValueForText (text), 100), text);
}

/** Two processors fed the same blocks, one clean and one that the test
    disturbs. LFOs start from random phases, so all are off in the first
    block; from the second on the third runs, synced to the position, alike
    in both. */
struct TwinProcessors
{
    TwinProcessors()
    {
        for (auto* processor : { &clean, &disturbed })
        {
            processor->prepareToPlay (48000.0, 256);
            // Something for the LFOs and transforms to move.
            for (int lfo = 1; lfo <= 6; ++lfo)
            {
                processor->findParameter ("SyncType_Lfo" + juce::String (lfo))->setValue (0.5f);
                processor->findParameter ("Enable_Lfo" + juce::String (lfo))->setValue (0.0f);
            }

            processor->findParameter ("X_VectorSpace1Transform1_Lfo3")->setValue (1.0f);
            processor->findParameter ("X_VectorSpace1Transform1_Macro1")->setValue (0.9f);
            processor->findParameter ("Macro_1")->setValue (0.8f);
        }

        clean.setPlayHead (&cleanPlayHead);
        disturbed.setPlayHead (&disturbedPlayHead);
        cleanPlayHead.position = FakePlayHead::at (90.0, 3.0);
        disturbedPlayHead.position = FakePlayHead::at (90.0, 3.0);
    }

    static juce::AudioBuffer<float> noise (int block)
    {
        juce::Random random (block + 1);
        juce::AudioBuffer<float> buffer (2, 256);

        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < buffer.getNumSamples(); ++i)
                buffer.setSample (c, i, random.nextFloat() - 0.5f);

        return buffer;
    }

    /** Runs one block through both; `disturb` changes the disturbed
        processor's input or parameters just before. */
    void runBlock (int block, const std::function<void (juce::AudioBuffer<float>&)>& disturb = {})
    {
        if (block == 1)
            for (auto* processor : { &clean, &disturbed })
                processor->findParameter ("Enable_Lfo3")->setValue (1.0f);

        auto a = noise (block);
        auto b = noise (block);

        if (disturb)
            disturb (b);

        juce::MidiBuffer midi;
        clean.processBlock (a, midi);
        disturbed.processBlock (b, midi);

        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < 256; ++i)
            {
                ASSERT_TRUE (std::isfinite (b.getSample (c, i))) << "block " << block;
                ASSERT_EQ (b.getSample (c, i), a.getSample (c, i)) << "block " << block << ", sample " << i;
            }
    }

    NimbrelAudioProcessor clean;
    NimbrelAudioProcessor disturbed;
    FakePlayHead cleanPlayHead;
    FakePlayHead disturbedPlayHead;
};

TEST (HostNonFiniteValues, ParametersKeepTheirLastFiniteValue)
{
    for (const auto bad : { nan, infinity, -infinity })
    {
        TwinProcessors twins;

        for (int block = 0; block < 40; ++block)
            twins.runBlock (block, [&] (auto&)
            {
                if (block == 10 || block == 11)
                    for (const auto* id : { "Macro_1", "Frequency_Lfo3", "X_VectorSpace1Transform1", "Scale_Lfo3" })
                        twins.disturbed.findParameter (id)->setValueNotifyingHost (bad);
            });
    }
}

// A tempo or position that is no number counts as none: the same as a
// host that leaves them out.
TEST (HostNonFiniteValues, PlayHeadValuesThatAreNoNumbersCountAsNone)
{
    for (const auto bad : { (double) nan, (double) infinity, -(double) infinity })
    {
        TwinProcessors twins;

        for (int block = 0; block < 40; ++block)
        {
            const auto disturbedBlock = block >= 10 && block < 14;
            const auto tempo = disturbedBlock && block % 2 == 0 ? juce::Optional<double>() : juce::Optional<double> (90.0);
            const auto position = disturbedBlock ? juce::Optional<double>() : juce::Optional<double> (3.0 + block);
            twins.cleanPlayHead.position = FakePlayHead::at (tempo, position);
            twins.disturbedPlayHead.position = FakePlayHead::at (disturbedBlock && block % 2 == 0 ? bad : 90.0,
                                                                 disturbedBlock ? bad : 3.0 + block);
            twins.runBlock (block);
        }
    }
}

// One bad sample from upstream is read as silence, and so never stays in a
// delay line or the limiter.
TEST (HostNonFiniteValues, InputSamplesThatAreNoNumbersAreReadAsZero)
{
    for (const auto bad : { nan, infinity, -infinity })
    {
        TwinProcessors twins;

        for (int block = 0; block < 40; ++block)
        {
            if (block == 10)
            {
                // The clean processor hears silence where the other gets the bad samples.
                auto clean = TwinProcessors::noise (block);
                auto disturbed = clean;

                for (const auto& [channel, sample] : { std::pair { 0, 5 }, std::pair { 1, 6 }, std::pair { 0, 200 } })
                {
                    clean.setSample (channel, sample, 0.0f);
                    disturbed.setSample (channel, sample, bad);
                }

                juce::MidiBuffer midi;
                twins.clean.processBlock (clean, midi);
                twins.disturbed.processBlock (disturbed, midi);

                for (int c = 0; c < 2; ++c)
                    for (int i = 0; i < clean.getNumSamples(); ++i)
                        ASSERT_EQ (disturbed.getSample (c, i), clean.getSample (c, i)) << c << " " << i;

                continue;
            }

            twins.runBlock (block);
        }
    }
}

struct LatencyCase
{
    double sampleRate;
    int expected;
};

class HostLatency : public testing::TestWithParam<LatencyCase>
{
};

// The limiter's lookahead delays the output; the host is told, so its
// delay compensation keeps the track in time.
TEST_P (HostLatency, ReportedLatencyIsTheDelayAnImpulseShows)
{
    const auto [sampleRate, expected] = GetParam();
    NimbrelAudioProcessor processor;

    for (const auto* slot : { "ProcessorType1", "ProcessorType2", "ProcessorType3" })
        processor.findParameter (slot)->setValue (0.0f);

    processor.prepareToPlay (sampleRate, 4096);
    EXPECT_EQ (processor.getLatencySamples(), expected);

    juce::AudioBuffer<float> buffer (2, 4096);
    buffer.clear();
    buffer.setSample (0, 0, 0.5f);
    buffer.setSample (1, 0, 0.5f);
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);

    const auto* left = buffer.getReadPointer (0);
    const auto* peak = std::max_element (left, left + buffer.getNumSamples(), [] (float a, float b)
                                         { return std::abs (a) < std::abs (b); });
    EXPECT_EQ (peak - left, processor.getLatencySamples());
    EXPECT_GT (std::abs (*peak), 0.1f);
}

INSTANTIATE_TEST_SUITE_P (Rates, HostLatency,
                          testing::Values (LatencyCase { 44100.0, 440 }, LatencyCase { 48000.0, 479 }, LatencyCase { 96000.0, 959 }));

// Without the limiter nothing is late.
TEST (HostLatencyLayouts, OnlyTheStereoLayoutReportsLatency)
{
    for (const auto channels : { 1, 2, 6 })
    {
        NimbrelAudioProcessor processor;
        processor.setPlayConfigDetails (channels, channels, 48000.0, 512);
        processor.prepareToPlay (48000.0, 512);
        EXPECT_EQ (processor.getLatencySamples(), channels == 2 ? 479 : 0) << channels;
    }
}

} // namespace
