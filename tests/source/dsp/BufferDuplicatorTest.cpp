#include <gtest/gtest.h>

#include "dsp/BufferDuplicator.h"
#include "support/TestSignals.h"

namespace
{
struct DuplicatorCase
{
    std::vector<int> counts; // applied in turn, each followed by a duplicate
    std::size_t channelLength;
};

class EffectChainDuplicator : public testing::TestWithParam<DuplicatorCase>
{
};

// After any sequence of voice counts, duplicate gives exactly that many
// copies of the channel, of the channel's length, shorter or longer than
// the prepared size.
TEST_P (EffectChainDuplicator, GivesOneCopyOfTheChannelPerVoice)
{
    const auto& [counts, channelLength] = GetParam();
    nrl::BufferDuplicator duplicator;
    duplicator.setTimesToDuplicate (counts.front());
    duplicator.setBufferSize (256);
    std::uint32_t seed = 1;

    for (const auto count : counts)
    {
        duplicator.setTimesToDuplicate (count);
        const auto channel = nrl::test::noise (channelLength, 1.0f, seed++);
        const auto& voices = duplicator.duplicate (channel);

        ASSERT_EQ (voices.size(), (std::size_t) std::clamp (count, 0, 16));

        for (const auto& voice : voices)
            ASSERT_EQ (voice, channel) << count << " voices";
    }
}

INSTANTIATE_TEST_SUITE_P (Counts,
                          EffectChainDuplicator,
                          testing::Values (DuplicatorCase { { 1 }, 256 },
                                           DuplicatorCase { { 8, 16, 3, 16, 1 }, 100 },
                                           DuplicatorCase { { 16, 0, 5 }, 256 },
                                           DuplicatorCase { { 2, 40, -3, 4 }, 300 }));

// Buffers that a lower count took away come back with their room, so a
// count change on the audio thread never needs new memory.
TEST (EffectChainDuplicator, ReturningBuffersKeepTheirRoom)
{
    nrl::BufferDuplicator duplicator;
    duplicator.setTimesToDuplicate (1);
    duplicator.setBufferSize (512);

    for (const auto count : { 16, 2, 16 })
    {
        duplicator.setTimesToDuplicate (count);

        for (const auto& voice : duplicator.getBuffers())
            EXPECT_GE (voice.capacity(), 512u) << count << " voices";
    }
}

} // namespace
