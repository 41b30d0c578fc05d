/*
 * Runs each voice through its own feedback delay line, either one voice after another or side by
 * side in vector lanes. The process method picks the path anew for each block; both paths take the
 * lines' moving state at the start and hand it back at the end, so consecutive blocks may use
 * different ones. Feedback and mix are read once per block and stay constant within it.
 */
#include "DelayProcessor.h"

#include "DelayLineLanes.h"

namespace nrl
{
void DelayProcessor::setSampleRate (double sampleRate)
{
    lines.setSampleRate (sampleRate);
}

namespace
{
using kra::dsp::LaneArray;
using kra::dsp::loadLanes;

/** The plain loop: one voice's whole block. */
void delayPlain (DelayLine& line, float* samples, std::size_t length) noexcept
{
    const auto feedback = line.feedback;
    const auto mix = line.mix;
    auto cursor = line.start();

    for (std::size_t j = 0; j < length; ++j)
    {
        const auto x = samples[j];
        const auto delayed = cursor.read();
        // Reading comes first, because after the write a delay of 1 would return the current
        // sample. With x = 1, delayed = 0.5, feedback 0.5 and mix 0.25, the line stores 1.25 and
        // the output is 0.875.
        cursor.write (feedback * delayed + x);
        samples[j] = x * (1.0f - mix) + delayed * mix;
    }

    line.finish (cursor);
}

/** Every voice's line at once, sample by sample; each voice's arithmetic
    is the plain loop's. */
template <std::size_t L>
KRA_DSP_ALWAYS_INLINE void delayLanes (ModulatedDelayLines& lines, std::span<float* const> samples, std::size_t length) noexcept
{
    const auto numVoices = samples.size();
    DelayLineLanes<L> lanes (lines, numVoices);
    // Zeros fill the lanes past the last voice, so those write only silence into their spare
    // sample.
    alignas (64) LaneArray<L> feedbacks {};
    alignas (64) LaneArray<L> mixes {};

    for (std::size_t k = 0; k < numVoices; ++k)
    {
        feedbacks[k] = lines[k].feedback;
        mixes[k] = lines[k].mix;
    }

    const auto feedback = loadLanes (feedbacks);
    const auto mix = loadLanes (mixes);
    for (std::size_t j = 0; j < length; ++j)
    {
        const auto delayed = lanes.read();
        const auto dry = kra::dsp::makeLanes<L> ([&] (std::size_t k) KRA_DSP_INLINE_LAMBDA {
            return k < numVoices ? samples[k][j] : 0.0f;
        });
        lanes.write (feedback * delayed + dry);

        const auto out = dry * (1.0f - mix) + delayed * mix;

        for (std::size_t k = 0; k < numVoices; ++k)
            samples[k][j] = kra::dsp::laneOf (out, k);
    }

    lanes.finish (lines);
}

// Picks the narrowest width that holds the voices: 5 voices run in 8 lanes, three of them idle.
// Inlined into both wrappers below, so the same loop is compiled for each instruction set.
KRA_DSP_ALWAYS_INLINE void delayVectorised (ModulatedDelayLines& lines, std::span<float* const> samples, std::size_t length) noexcept
{
    if (samples.size() <= 4)
        delayLanes<4> (lines, samples, length);
    else if (samples.size() <= 8)
        delayLanes<8> (lines, samples, length);
    else
        delayLanes<16> (lines, samples, length);
}

void delayBaseline (ModulatedDelayLines& lines, std::span<float* const> samples, std::size_t length) noexcept
{
    delayVectorised (lines, samples, length);
}

KRA_DSP_TARGET_AVX2 void delayAvx2 (ModulatedDelayLines& lines, std::span<float* const> samples, std::size_t length) noexcept
{
    delayVectorised (lines, samples, length);
}
} // namespace

void DelayProcessor::process (VoiceBuffers& voices)
{
    const auto numVoices = std::min (voices.size(), MaxVoices);

    if (numVoices == 0)
        return;

    std::array<float*, MaxVoices> samples {};
    const auto length = voices[0].size();
    auto sameLengths = true;

    for (std::size_t v = 0; v < numVoices; ++v)
    {
        samples[v] = voices[v].data();
        sameLengths = sameLengths && voices[v].size() == length;
    }

    const auto block = std::span<float* const> (samples).first (numVoices);

    // Takes each voice's own size, so unequal lengths are processed in full.
    const auto plain = [&] {
        for (std::size_t v = 0; v < numVoices; ++v)
            delayPlain (lines[v], samples[v], voices[v].size());
    };

    // Voices side by side need one length, which the chain's voices always
    // have; one voice has nothing to run beside it.
    if (numVoices == 1 || ! sameLengths)
        plain();
    else
        kra::dsp::dispatchKernel (plain, [&] { delayBaseline (lines, block, length); }, [&] { delayAvx2 (lines, block, length); });

    // Follows the audio, so this block has glided with the steps it started with.
    for (std::size_t v = 0; v < numVoices; ++v)
        lines.setRampFromBlockLength (lines[v], voices[v].size());
}

} // namespace nrl
