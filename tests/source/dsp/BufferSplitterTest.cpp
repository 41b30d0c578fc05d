/*
 * Cuts host blocks into sections through a splitter made by a Creator, and checks where the
 * sections lie, which musical position they carry and how far the creator's running count moves.
 * The table cases set the creator's fields by hand, so unusual states such as a sample rate of 0
 * can be tried; the two tests after it go through prepare. Positions are in quarter notes, at bpm
 * / (sampleRate * 60) per sample. The creator carries its running count from one block to the
 * next, while a splitter serves a single block.
 */
#include <gtest/gtest.h>

#include "dsp/BufferSplitter.h"
#include "support/FakePlayHead.h"

namespace
{
// NoPosition hands over a play head whose position was never assigned, a different input from the
// null play head of NoPlayHead.
enum class Host
{
    NoPlayHead,
    NoPosition,
    Position
};

struct ExpectedSection
{
    int start;
    int length;
    double ppq;
};

// runningBefore and runningAfter hold the creator's own count, which is separate from the section
// positions: without a play head the sections stand at 0.0 while the count stays at 5.0.
struct SplitCase
{
    const char* name;
    Host host;
    juce::Optional<double> bpm;
    juce::Optional<double> ppq;
    double sampleRate;
    double sectionMs;
    double runningBefore;
    int numSamples;
    std::vector<ExpectedSection> sections;
    double runningAfter;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on failure instead
// of the struct's raw bytes.
void PrintTo (const SplitCase& c, std::ostream* os)
{
    *os << c.name;
}

class BufferSplitterCases : public testing::TestWithParam<SplitCase>
{
};

TEST_P (BufferSplitterCases, SectionsCoverTheBlockInOrderWithTheirPositions)
{
    const auto& c = GetParam();
    constexpr int channels = 3;

    juce::AudioBuffer<float> buffer (channels, c.numSamples);

    // Channel and index are both readable from a sample: 200480 is channel 2, sample 480. The
    // longest case has 48000 samples, so channels share no value, and the largest, 247999, is
    // still exact in a float.
    for (int ch = 0; ch < channels; ++ch)
        for (int i = 0; i < c.numSamples; ++i)
            buffer.setSample (ch, i, (float) (ch * 100000 + i));

    juce::MidiBuffer midi;
    FakePlayHead playHead;
    if (c.host == Host::Position)
        playHead.position = FakePlayHead::at (c.bpm, c.ppq);

    nrl::BufferSplitter::Creator creator;
    creator.sampleRate = c.sampleRate;
    creator.runningPpqPosition = c.runningBefore;
    creator.setSectionLength (c.sectionMs);

    auto splitter = creator.create (buffer, midi, c.host == Host::NoPlayHead ? nullptr : &playHead);

    std::size_t index = 0;

    while (splitter.hasNext())
    {
        // Must precede the lookup: one section too many ends the test here instead of reading past
        // the vector, and so does a splitter that never runs dry.
        ASSERT_LT (index, c.sections.size());
        const auto& expected = c.sections[index++];
        const auto section = splitter.getNext();
        auto& view = *section.buffer;

        EXPECT_NEAR (section.ppqPosition, expected.ppq, 1e-9);
        ASSERT_EQ (view.getNumChannels(), channels);
        ASSERT_EQ (view.getNumSamples(), expected.length);

        for (int ch = 0; ch < channels; ++ch)
        {
            // The view is the host's memory: it reads the host's samples and
            // writing through it changes them.
            for (int i = 0; i < expected.length; ++i)
                ASSERT_EQ (view.getSample (ch, i), (float) (ch * 100000 + expected.start + i));

            // The flipped sign marks samples as handed out. An overlap shows as a negative sample
            // in the comparison above, a gap as an unflipped one in the last loop.
            view.applyGain (ch, 0, expected.length, -1.0f);
        }
    }

    EXPECT_EQ (index, c.sections.size());
    EXPECT_NEAR (creator.runningPpqPosition, c.runningAfter, 1e-9);

    for (int ch = 0; ch < channels; ++ch)
        for (int i = 0; i < c.numSamples; ++i)
            ASSERT_EQ (buffer.getSample (ch, i), -(float) (ch * 100000 + i));
}

// Equals 1/24000 quarter note per sample, so 1200 samples advance the count by 0.05.
constexpr double qps120At48k = 120.0 / (48000.0 * 60.0);

// At 48 kHz, 10 ms are 480 samples, so 1200 split into 480, 480 and 240, the third at 8.0 + 960 /
// 24000 = 8.04. A length of 0.001 ms is 0.048 samples; that and a negative length still give one
// sample per section, so the loop ends, whereas 0 means the whole block. Without a ppq the section
// carries the count after the block: 48000 samples at 120 bpm are 2 quarter notes, so 3.0 becomes
// 5.0.
INSTANTIATE_TEST_SUITE_P (
    BufferSplitter,
    BufferSplitterCases,
    testing::Values (
        SplitCase { "ShortBlockIsOneSection", Host::Position, 120.0, 4.0, 48000.0, 10000.0, 0.0, 512,
                    { { 0, 512, 4.0 } }, 512 * qps120At48k },
        SplitCase { "Tempo90AtPpq16", Host::Position, 90.0, 16.0, 48000.0, 10000.0, 0.0, 48000,
                    { { 0, 48000, 16.0 } }, 1.5 },
        SplitCase { "NoPlayHeadStandsAtZero", Host::NoPlayHead, {}, {}, 48000.0, 10.0, 5.0, 1000,
                    { { 0, 480, 0.0 }, { 480, 480, 0.0 }, { 960, 40, 0.0 } }, 5.0 },
        SplitCase { "PlayHeadWithoutPositionStandsAtZero", Host::NoPosition, {}, {}, 48000.0, 10000.0, 2.0, 256,
                    { { 0, 256, 0.0 } }, 2.0 },
        SplitCase { "NoPpqStartsAtTheAdvancedRunningCount", Host::Position, 120.0, {}, 48000.0, 10000.0, 3.0, 48000,
                    { { 0, 48000, 5.0 } }, 5.0 },
        SplitCase { "NoTempoCounts120", Host::Position, {}, 1.0, 48000.0, 10000.0, 0.0, 4800,
                    { { 0, 4800, 1.0 } }, 0.2 },
        SplitCase { "ZeroSamplesGiveNoSection", Host::Position, 120.0, 8.0, 48000.0, 10000.0, 1.0, 0, {}, 1.0 },
        SplitCase { "SectionLengthZeroIsTheWholeBlock", Host::Position, 120.0, 2.0, 48000.0, 0.0, 0.0, 3000,
                    { { 0, 3000, 2.0 } }, 3000 * qps120At48k },
        SplitCase { "LongBlockInSectionsAdvancingThePosition", Host::Position, 120.0, 8.0, 48000.0, 10.0, 0.0, 1200,
                    { { 0, 480, 8.0 }, { 480, 480, 8.0 + 480 * qps120At48k }, { 960, 240, 8.0 + 960 * qps120At48k } },
                    1200 * qps120At48k },
        SplitCase { "SubSampleSectionLengthStillHandsOutSamples", Host::Position, 60.0, 0.0, 48000.0, 0.001, 0.0, 3,
                    { { 0, 1, 0.0 }, { 1, 1, 1.0 / 48000.0 }, { 2, 1, 2.0 / 48000.0 } }, 3.0 / 48000.0 },
        SplitCase { "NegativeSectionLengthStillHandsOutSamples", Host::NoPlayHead, {}, {}, 48000.0, -5.0, 0.0, 2,
                    { { 0, 1, 0.0 }, { 1, 1, 0.0 } }, 0.0 },
        SplitCase { "BeforePrepareNoTimePasses", Host::Position, 120.0, 2.0, 0.0, 0.0, 0.5, 1000,
                    { { 0, 1000, 2.0 } }, 0.5 }),
    [] (const auto& info) { return info.param.name; });

TEST (BufferSplitterRunningPosition, AdvancesByEveryBlockForHostsWithoutPpq)
{
    juce::MidiBuffer midi;
    FakePlayHead playHead;
    playHead.position = FakePlayHead::at (90.0, {});

    nrl::BufferSplitter::Creator creator;
    creator.prepare ({ 44100.0, 512, 2 });
    creator.setSectionLength (10000.0);

    // Mixes sizes above the announced 512 with a single sample and an empty block. The first, 441
    // samples at 90 bpm, is worth 0.015 quarter notes.
    const int blockSizes[] = { 441, 1000, 1, 4410, 0, 97 };
    auto expectedEnd = 0.0;

    for (const auto n : blockSizes)
    {
        juce::AudioBuffer<float> buffer (2, n);
        auto splitter = creator.create (buffer, midi, &playHead);
        // Added before the comparison because the section carries the position at the end of its
        // block, not at the start.
        expectedEnd += n * 90.0 / (44100.0 * 60.0);

        if (n > 0)
        {
            ASSERT_TRUE (splitter.hasNext());
            EXPECT_NEAR (splitter.getNext().ppqPosition, expectedEnd, 1e-12);
        }

        // Ten seconds are 441000 samples, longer than these blocks, so one getNext empties the
        // splitter; the empty block has no section to begin with.
        EXPECT_FALSE (splitter.hasNext());
    }
}

TEST (BufferSplitterRunningPosition, TenSecondSectionsAt44k)
{
    juce::MidiBuffer midi;
    nrl::BufferSplitter::Creator creator;
    creator.prepare ({ 44100.0, 512, 2 });
    creator.setSectionLength (10000.0);

    juce::AudioBuffer<float> buffer (1, 441000 * 2 + 10);
    auto splitter = creator.create (buffer, midi, nullptr);

    std::vector<int> lengths;
    while (splitter.hasNext())
        lengths.push_back (splitter.getNext().buffer->getNumSamples());

    // 10000 ms at 44.1 kHz are 441000 samples, and the last section takes the remaining 10 of
    // 882010.
    EXPECT_EQ (lengths, (std::vector<int> { 441000, 441000, 10 }));
}

} // namespace
