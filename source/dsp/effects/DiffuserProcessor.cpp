#include "DiffuserProcessor.h"

#include "DelayLineLanes.h"

namespace nrl
{
const std::unordered_map<std::size_t, Hadamard> DiffuserProcessor::m_hadamard = DiffuserProcessor::CreateMatrices();

std::unordered_map<std::size_t, Hadamard> DiffuserProcessor::CreateMatrices()
{
    std::unordered_map<std::size_t, Hadamard> matrices;

    for (std::size_t size = 1; size <= MaxVoices; size *= 2)
        matrices.emplace (size, Hadamard (size));

    return matrices;
}

const Hadamard& DiffuserProcessor::getHadamard (std::size_t n)
{
    std::size_t size = 1;

    while (size < n && size < MaxVoices)
        size *= 2;

    return m_hadamard.at (size);
}

void DiffuserProcessor::setSampleRate (double sampleRate)
{
    lines.setSampleRate (sampleRate);
}

namespace
{
using kra::dsp::FloatLanes;
using kra::dsp::LaneArray;
using kra::dsp::loadLanes;
using kra::dsp::storeLanes;

/** What one block of the diffuser works on. */
struct DiffuserBlock
{
    ModulatedDelayLines& lines;
    std::array<float*, MaxVoices> samples;
    std::size_t numVoices;
    std::size_t length;
    // columns[l][k]: the scaled matrix cell [k][l], so that column l of the
    // mixing multiplies read l for every output voice at once.
    std::array<std::array<float, MaxVoices>, MaxVoices> columns;
};

/** The plain loop: per sample, one voice's sum at a time. */
void diffusePlain (DiffuserBlock& block) noexcept
{
    const auto numVoices = block.numVoices;
    std::array<DelayLine::Cursor, MaxVoices> cursors;
    std::array<float, MaxVoices> feedbacks;
    std::array<float, MaxVoices> mixes;

    for (std::size_t k = 0; k < numVoices; ++k)
    {
        cursors[k] = block.lines[k].start();
        feedbacks[k] = block.lines[k].feedback;
        mixes[k] = block.lines[k].mix;
    }

    for (std::size_t j = 0; j < block.length; ++j)
    {
        std::array<float, MaxVoices> reads {};

        for (std::size_t k = 0; k < numVoices; ++k)
            reads[k] = cursors[k].read();

        for (std::size_t k = 0; k < numVoices; ++k)
        {
            const auto x = block.samples[k][j];
            auto sum = x;

            for (std::size_t l = 0; l < numVoices; ++l)
                sum += block.columns[l][k] * reads[l];

            cursors[k].write (sum * feedbacks[k] + x);
            block.samples[k][j] = (1.0f - mixes[k]) * x + mixes[k] * reads[k];
        }
    }

    for (std::size_t k = 0; k < numVoices; ++k)
        block.lines[k].finish (cursors[k]);
}

/** The same sums in the same order for every voice, but every voice's
    addition of read l at once: a vector per step instead of a scalar. */
template <std::size_t L>
KRA_DSP_ALWAYS_INLINE void diffuseLanes (DiffuserBlock& block) noexcept
{
    const auto numVoices = block.numVoices;
    DelayLineLanes<L> lanes (block.lines, numVoices);
    std::array<FloatLanes<L>, L> columns;
    alignas (64) LaneArray<L> feedbacks {};
    alignas (64) LaneArray<L> mixes {};

    for (std::size_t l = 0; l < L; ++l)
    {
        alignas (64) LaneArray<L> column {};

        for (std::size_t k = 0; k < L; ++k)
            column[k] = block.columns[l][k];

        columns[l] = loadLanes (column);
    }

    for (std::size_t k = 0; k < numVoices; ++k)
    {
        feedbacks[k] = block.lines[k].feedback;
        mixes[k] = block.lines[k].mix;
    }

    const auto feedback = loadLanes (feedbacks);
    const auto mix = loadLanes (mixes);
    alignas (64) LaneArray<L> x {};

    for (std::size_t j = 0; j < block.length; ++j)
    {
        const auto reads = lanes.read();
        alignas (64) LaneArray<L> read;
        storeLanes (read, reads);

        for (std::size_t k = 0; k < numVoices; ++k)
            x[k] = block.samples[k][j];

        const auto dry = loadLanes (x);
        auto sums = dry;

        for (std::size_t l = 0; l < numVoices; ++l)
            sums = sums + columns[l] * read[l];

        lanes.write (sums * feedback + dry);

        alignas (64) LaneArray<L> out;
        storeLanes (out, (1.0f - mix) * dry + mix * reads);

        for (std::size_t k = 0; k < numVoices; ++k)
            block.samples[k][j] = out[k];
    }

    lanes.finish (block.lines);
}

KRA_DSP_ALWAYS_INLINE void diffuseVectorised (DiffuserBlock& block) noexcept
{
    if (block.numVoices <= 4)
        diffuseLanes<4> (block);
    else if (block.numVoices <= 8)
        diffuseLanes<8> (block);
    else
        diffuseLanes<16> (block);
}

void diffuseBaseline (DiffuserBlock& block) noexcept
{
    diffuseVectorised (block);
}

KRA_DSP_TARGET_AVX2 void diffuseAvx2 (DiffuserBlock& block) noexcept
{
    diffuseVectorised (block);
}
} // namespace

void DiffuserProcessor::process (VoiceBuffers& voices)
{
    const auto numVoices = std::min (voices.size(), MaxVoices);

    if (numVoices == 0)
        return;

    auto length = voices[0].size();

    for (std::size_t k = 1; k < numVoices; ++k)
        length = std::min (length, voices[k].size());

    if (length == 0)
        return;

    DiffuserBlock block { lines, {}, numVoices, length, {} };

    // The cells are +-1, so each scaled cell equals cell * (1 / sqrt(size))
    // exactly; taken out of the sample loop. Voice counts that are not a
    // power of two use the top-left block of the next larger matrix.
    const auto& matrix = getHadamard (numVoices);

    for (std::size_t k = 0; k < numVoices; ++k)
    {
        block.samples[k] = voices[k].data();

        for (std::size_t l = 0; l < numVoices; ++l)
            block.columns[l][k] = matrix.getCell (k, l);
    }

    // One voice has nothing to run beside it: the plain loop is the fast one.
    if (numVoices == 1)
        return diffusePlain (block);

    kra::dsp::dispatchKernel ([&block] { diffusePlain (block); },
                              [&block] { diffuseBaseline (block); },
                              [&block] { diffuseAvx2 (block); });
}

} // namespace nrl
