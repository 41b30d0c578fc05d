/*
 * Drives the processor directly, without a host: blocks of noise go through processBlock in place,
 * and the result is compared with a copy of the input or with the modulation tables the processor
 * fills. The fixture prepares the processor for 48 kHz and 512 samples before each test body, and
 * parameters are changed between blocks. The tests cover the answers to the host, bypass,
 * publishing of modulation values and channel counts.
 */
#include <gtest/gtest.h>

#include "plugin/PluginProcessor.h"

namespace
{
// The seed makes the noise repeatable, so a failing block can be produced again. nextFloat gives 0
// up to but not including 1, which becomes -1 up to but not including 1.
juce::AudioBuffer<float> noise (int channels, int samples, int seed)
{
    juce::Random random (seed);
    juce::AudioBuffer<float> buffer (channels, samples);
    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < samples; ++i)
            buffer.setSample (c, i, random.nextFloat() * 2.0f - 1.0f);
    return buffer;
}

// Compares bytes, not float values: 0.0f and -0.0f count as different, and two NaNs with the same
// bits as equal.
bool identical (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    if (a.getNumChannels() != b.getNumChannels() || a.getNumSamples() != b.getNumSamples())
        return false;
    for (int c = 0; c < a.getNumChannels(); ++c)
        if (std::memcmp (a.getReadPointer (c), b.getReadPointer (c), sizeof (float) * (size_t) a.getNumSamples()) != 0)
            return false;
    return true;
}

// GoogleTest builds a new fixture for each test, so parameter changes and the editor count don't
// carry over.
struct ProcessorFixture : testing::Test
{
    ProcessorFixture() { processor.prepareToPlay (48000.0, 512); }

    void run (juce::AudioBuffer<float>& buffer)
    {
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);
    }

    kra::Parameter& parameter (const char* id) { return *processor.findParameter (id); }

    NimbrelAudioProcessor processor;
};

TEST_F (ProcessorFixture, AnswersTheHost)
{
    EXPECT_EQ (processor.getName(), "Nimbrel");
    EXPECT_EQ (processor.getBypassParameter(), processor.findParameter ("Bypass"));
    EXPECT_FALSE (processor.acceptsMidi());
    EXPECT_FALSE (processor.producesMidi());
    EXPECT_EQ (processor.getTailLengthSeconds(), 0.0);
    EXPECT_EQ (processor.getNumPrograms(), 0);
    EXPECT_EQ (processor.getProgramName (0), "null");
}

TEST_F (ProcessorFixture, VoiceCountIsAContinuousHostParameterFrom1To16)
{
    auto& voices = parameter ("VoiceCount");
    EXPECT_EQ (voices.getName (100), "Voices");
    EXPECT_EQ (voices.getNormalisableRange().start, 1.0f);
    EXPECT_EQ (voices.getNormalisableRange().end, 16.0f);
    // A value halfway between two counts shows the upper one: 7.5 reads as "8".
    EXPECT_EQ (voices.getText (voices.getNormalisableRange().convertTo0to1 (7.5f), 100), "8");
    EXPECT_EQ (voices.getText (0.0f, 100), "1");
}

TEST_F (ProcessorFixture, BypassPassesAudioBitForBitWhileChangesStillDispatch)
{
    parameter ("Bypass").setValueNotifyingHost (1.0f);
    // This block runs with the bypass newly set and its output is not checked; the comparison
    // starts with the next one.
    auto warmUp = noise (2, 256, 1);
    run (warmUp);

    // 1000 is more than the 512 samples given to prepareToPlay, so oversized blocks are covered
    // too.
    for (const auto blockSize : { 1, 64, 512, 1000 })
    {
        parameter ("VoiceCount").setValueNotifyingHost (juce::Random::getSystemRandom().nextFloat());
        auto buffer = noise (2, blockSize, blockSize);
        // Copied before the run, since processBlock overwrites its buffer.
        const auto input = buffer;
        run (buffer);

        EXPECT_TRUE (identical (buffer, input)) << blockSize;
        EXPECT_FALSE (parameter ("VoiceCount").dispatchIfChanged()) << "the block dispatched the change already";
    }
}

// A NaN from the host is no value: the bypass stays as it was, either way.
TEST_F (ProcessorFixture, NaNBypassLeavesTheBypassAsItWas)
{
    for (const auto bypassed : { true, false })
    {
        parameter ("Bypass").setValue (bypassed ? 1.0f : 0.0f);
        auto warmUp = noise (2, 128, 2);
        run (warmUp);

        parameter ("Bypass").setValue (std::numeric_limits<float>::quiet_NaN());
        auto buffer = noise (2, 128, 3);
        const auto input = buffer;
        run (buffer);
        // Works both ways: bypassed audio must match its input, and active audio must differ from
        // it.
        EXPECT_EQ (identical (buffer, input), bypassed);
    }
}

// Macro 1 at its top (real value 1) shows whether a block published.
TEST_F (ProcessorFixture, PublishesOnlyWhileAnEditorIsOpen)
{
    const auto published = [this]
    {
        nrl::MonoModulators::ValueTable mono;
        // 42 is neither expected result, so an entry the fill leaves unwritten can't pass for 0 or
        // 1.
        mono.fill (42.0f);
        processor.fillMonoModulationValueTable (mono);
        return mono[nrl::MonoModulators::indexOf (nrl::MonoModulatorId::Macro1)];
    };

    parameter ("Macro_1").setValue (1.0f);
    auto block = noise (2, 64, 4);
    run (block);
    EXPECT_EQ (published(), 0.0f) << "no editor, nothing published";

    // Raising the counter stands in for an open editor; no window is needed.
    ++processor.getEditorCounter();
    run (block);
    EXPECT_EQ (published(), 1.0f);

    juce::AudioBuffer<float> empty (2, 0);
    run (empty);
    EXPECT_EQ (published(), 0.0f) << "a block of no samples publishes zeros";
    --processor.getEditorCounter();

    run (block);
    EXPECT_EQ (published(), 0.0f) << "closed again, nothing published";
}

TEST_F (ProcessorFixture, PolyFillWritesOnlyItsRowAndTreatsUnknownIdsAsRowZero)
{
    nrl::PolyModulators::ValueTable table;
    for (auto& row : table)
        row.fill (7.0f);

    // Id 6 must land in row 0 and VectorSpace2Y in row 3. No block has run, so both rows get zeros
    // while the others keep their 7.
    processor.fillInitialPolyModulationValueTable (table, static_cast<nrl::PolyModulatorId> (6));
    processor.fillTransformedPolyModulationValueTable (table, nrl::PolyModulatorId::VectorSpace2Y);

    for (std::size_t row = 0; row < table.size(); ++row)
        for (auto v : table[row])
            EXPECT_EQ (v, (row == 0 || row == 3) ? 0.0f : 7.0f) << row;
}

// The starter preset's chain changes every channel it is given; channels
// beyond the eleventh pass untouched.
TEST_F (ProcessorFixture, ChannelCountsOtherThanStereoAreProcessed)
{
    for (const auto channels : { 1, 2, 6, 12 })
    {
        processor.setPlayConfigDetails (channels, channels, 48000.0, 512);
        // Prepared again after each change of layout, before any block with the new channel count.
        processor.prepareToPlay (48000.0, 512);
        auto buffer = noise (channels, 512, channels);
        const auto input = buffer;
        run (buffer);

        for (int c = 0; c < channels; ++c)
        {
            auto changed = false;

            for (int i = 0; i < 512; ++i)
            {
                ASSERT_TRUE (std::isfinite (buffer.getSample (c, i))) << channels;
                changed = changed || buffer.getSample (c, i) != input.getSample (c, i);
            }

            // With 12 channels, indices 0 to 10 must change and index 11 must not; the smaller
            // layouts change throughout.
            EXPECT_EQ (changed, c < 11) << channels << " channels, channel " << c;
        }
    }
}

} // namespace
