/*
 * Tests the diffuser, a set of delay lines, one per voice, whose outputs are mixed through a
 * Hadamard matrix and fed back. The matrices are checked first, against a closed form that the
 * plain reference model then reuses to predict the processor's output sample by sample. The
 * remaining tests cover mix, glide time and decay. Lines keep their content between process calls,
 * so the tests send silence first when a glide has to finish before the measurement.
 */
#include <gtest/gtest.h>

#include "dsp/effects/DiffuserProcessor.h"
#include "support/TestSignals.h"

#include <bit>
#include <cmath>

namespace
{
using nrl::DiffuserProcessor;
using VoiceBuffers = nrl::IEffectProcessor::VoiceBuffers;

/** Sylvester's matrix by its closed form: the sign of cell [i][j] is the
    parity of the bits that i and j share. */
float referenceCell (std::size_t i, std::size_t j, std::size_t size)
{
    // In the 4 x 4 matrix, cell [3][1] shares one bit, so it is -0.5, while [3][3] shares two and
    // is +0.5.
    const auto sign = (std::popcount (i & j) % 2 == 0) ? 1.0f : -1.0f;
    return sign * (1.0f / std::sqrt ((float) size));
}

TEST (DiffuserHadamard, MatricesAreOrthonormalSylvesterMatrices)
{
    for (std::size_t size : { 1u, 2u, 4u, 8u, 16u })
    {
        const auto& matrix = DiffuserProcessor::m_hadamard.at (size);
        ASSERT_EQ (matrix.getSize(), size);

        for (std::size_t i = 0; i < size; ++i)
        {
            for (std::size_t j = 0; j < size; ++j)
            {
                ASSERT_EQ (matrix.getCell (i, j), referenceCell (i, j, size)) << size << ": " << i << ", " << j;

                // Dot product of rows i and j: 1 for a row with itself, 0 for two different rows.
                // It needs a tolerance because 1 / sqrt (2) and 1 / sqrt (8) are rounded.
                auto dot = 0.0;

                for (std::size_t k = 0; k < size; ++k)
                    dot += (double) matrix.getCell (i, k) * matrix.getCell (j, k);

                ASSERT_NEAR (dot, i == j ? 1.0 : 0.0, 1.0e-6);
            }
        }
    }
}

TEST (DiffuserHadamard, VoiceCountsUseTheNextPowerOfTwo)
{
    // Zero voices still get the 1 x 1 matrix.
    const std::pair<std::size_t, std::size_t> cases[] = { { 0, 1 }, { 1, 1 }, { 2, 2 }, { 3, 4 }, { 5, 8 }, { 8, 8 }, { 9, 16 }, { 16, 16 } };

    for (const auto& [voices, size] : cases)
        EXPECT_EQ (DiffuserProcessor::getHadamard (voices).getSize(), size) << voices << " voices";
}

/** The diffuser written out plainly for whole delays: every line a history
    of what was written to it. */
struct ReferenceDiffuser
{
    // The histories are sized from the member, not from the moved-from argument, so delays must
    // stay declared before histories.
    ReferenceDiffuser (std::vector<std::size_t> delaysIn, float feedbackIn, float mixIn)
        : delays (std::move (delaysIn)), histories (delays.size()), feedback (feedbackIn), mix (mixIn)
    {
    }

    void process (VoiceBuffers& voices)
    {
        const auto n = voices.size();
        const auto size = std::bit_ceil (n);

        for (std::size_t j = 0; j < voices[0].size(); ++j)
        {
            // All lines are read before any is written, so every voice mixes outputs of the same
            // instant.
            std::vector<float> reads (n);

            for (std::size_t k = 0; k < n; ++k)
            {
                const auto& history = histories[k];
                // A line is silent until it has recorded a full delay. With a delay of 148, the
                // sample written at index 0 is read back once the history holds 148 samples.
                // Delays must be at least 1, as 0 would index past the end.
                reads[k] = history.size() >= delays[k] ? history[history.size() - delays[k]] : 0.0f;
            }

            for (std::size_t k = 0; k < n; ++k)
            {
                const auto x = voices[k][j];
                auto sum = x;

                for (std::size_t l = 0; l < n; ++l)
                    sum += referenceCell (k, l, size) * reads[l];

                // The input enters twice, once inside the sum scaled by the feedback and once
                // directly: on empty lines, x = 1 with feedback 0.7 records 1.7. The order of the
                // additions matters too, as the results are compared exactly.
                histories[k].push_back (sum * feedback + x);
                // The output takes the voice's own line before the matrix; the mixed signal is
                // heard only after another pass through a line.
                voices[k][j] = (1.0f - mix) * x + mix * reads[k];
            }
        }
    }

    std::vector<std::size_t> delays;
    std::vector<std::vector<float>> histories;
    float feedback, mix;
};

class DiffuserVoices : public testing::TestWithParam<std::size_t>
{
};

// Whole delays (time k / 16 is 147 k samples at 48 kHz) make the
// interpolation exact, so the lines must agree with the plain reference
// bit for bit, the matrix of 3 voices being the top-left block of the 4 x 4
// one, scaled by 1/2.
TEST_P (DiffuserVoices, AgreesWithAPlainReference)
{
    const auto numVoices = GetParam();
    const auto feedback = 0.7f;
    const auto mix = 0.6f;
    DiffuserProcessor processor;
    processor.setSampleRate (48000.0);
    std::vector<std::size_t> delays;

    for (std::size_t v = 0; v < numVoices; ++v)
    {
        // Gives 1 to 16 steps, so the voices have different delays, from 148 up to 2353 samples.
        const auto steps = v % 16 + 1;
        processor.setDelayParameters (v, (float) steps / 16.0f, feedback, mix);
        delays.push_back (1 + 147 * steps);
    }

    // Silence while the glides settle leaves the lines empty.
    VoiceBuffers silence (numVoices, std::vector<float> (1024, 0.0f));
    processor.process (silence);

    ReferenceDiffuser reference (delays, feedback, mix);

    // Four blocks make 6000 samples, over twice the longest delay, so even that line's feedback is
    // heard and state has to carry across blocks.
    for (std::uint32_t block = 0; block < 4; ++block)
    {
        VoiceBuffers voices;

        for (std::size_t v = 0; v < numVoices; ++v)
            voices.push_back (nrl::test::noise (1500, 0.5f, block * 100 + (std::uint32_t) v));

        // Copied before processing, because both models overwrite their buffers.
        auto expected = voices;
        processor.process (voices);
        reference.process (expected);

        for (std::size_t v = 0; v < numVoices; ++v)
            for (std::size_t j = 0; j < voices[v].size(); ++j)
                ASSERT_EQ (voices[v][j], expected[v][j]) << "block " << block << ", voice " << v << ", sample " << j;
    }
}

INSTANTIATE_TEST_SUITE_P (Counts, DiffuserVoices, testing::Values (1, 2, 3, 5, 16));

TEST (DiffuserMix, MixZeroPassesTheInputWhileTheLinesRecord)
{
    DiffuserProcessor processor;
    processor.setSampleRate (44100.0);

    for (std::size_t v = 0; v < 4; ++v)
        processor.setDelayParameters (v, 0.1f * (float) v, 0.5f, 0.0f);

    VoiceBuffers voices (4, nrl::test::noise (2048));
    const auto input = voices;
    processor.process (voices);
    EXPECT_EQ (voices, input);

    // Only the mix changes; times and feedback are repeated, so the lines play back what they
    // recorded. Voice 0 has time 0, a delay of one sample, so its tail depends on feedback through
    // the matrix.
    for (std::size_t v = 0; v < 4; ++v)
        processor.setDelayParameters (v, 0.1f * (float) v, 0.5f, 1.0f);

    VoiceBuffers tail (4, std::vector<float> (512, 0.0f));
    processor.process (tail);

    for (const auto& voice : tail)
        EXPECT_GT (nrl::test::rms (voice), 0.1);
}

// Unlike the delay, the diffuser keeps the 4 ms glide whatever the block
// length: 192 samples at 48 kHz.
TEST (DiffuserGlide, AlwaysTakesFourMilliseconds)
{
    // If the glide followed the previous block's length, 16 would finish it well before 190
    // samples and 4096 would leave it unfinished at 193, so each length would fail one of the
    // checks below.
    for (std::size_t blockLength : { 16u, 4096u })
    {
        DiffuserProcessor processor;
        processor.setSampleRate (48000.0);
        processor.setDelayParameters (0, 0.0f, 0.0f, 1.0f);
        VoiceBuffers settle (1, std::vector<float> (blockLength, 0.0f));
        processor.process (settle);
        processor.process (settle);

        processor.setDelayParameters (0, 1.0f, 0.0f, 1.0f);
        VoiceBuffers almost (1, std::vector<float> (190, 0.0f));
        processor.process (almost);
        EXPECT_LT (processor.getLine (0).currentDelay, 2353.0f) << blockLength;

        // Together with the 190 samples before, this makes 193, just past the glide's end, where
        // the delay must equal its target exactly.
        VoiceBuffers rest (1, std::vector<float> (3, 0.0f));
        processor.process (rest);
        EXPECT_EQ (processor.getLine (0).currentDelay, 2353.0f) << blockLength;
    }
}

// With an orthonormal mix and feedback below 1 the diffuser settles back
// to silence after a loud burst.
TEST (DiffuserFeedback, DecaysToSilence)
{
    DiffuserProcessor processor;
    processor.setSampleRate (48000.0);

    for (std::size_t v = 0; v < 8; ++v)
        processor.setDelayParameters (v, (float) v / 8.0f, 0.9f, 1.0f);

    VoiceBuffers burst (8, nrl::test::noise (4800));
    processor.process (burst);

    double tailLevel = 1.0;

    // 200 blocks of 4800 samples are 20 seconds. The longest delay is 1 + 0.875 * 2352 = 2059
    // samples, so the signal passes the lines over 460 times, losing a factor of 0.9 each time.
    for (int block = 0; block < 200; ++block)
    {
        VoiceBuffers silence (8, std::vector<float> (4800, 0.0f));
        processor.process (silence);
        // Only the last block's level is kept. Voice 0 can stand for the others because the matrix
        // feeds every line into it.
        tailLevel = nrl::test::rms (silence[0]);
    }

    EXPECT_LT (tailLevel, 1.0e-6);
}

} // namespace
