#pragma once

#include "DelayLine.h"
#include "parameters/ModulatorIds.h"

#include <kra_dsp/kra_dsp.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>

namespace nrl
{
/** The moving state of up to L delay lines side by side, one lane per
    voice, so that the glides and interpolations of all voices run as one
    vector operation per sample. Each lane does exactly what
    DelayLine::Cursor does for its line alone. Lanes beyond the voices run
    on a line of one silent sample of their own and change nothing.

    Scratch for one block on the audio thread; never allocates.
*/
template <std::size_t L>
class DelayLineLanes
{
public:
    using Lanes = kra::dsp::FloatLanes<L>;
    using Values = kra::dsp::LaneArray<L>;

    /** Takes the moving state of the first numLines lines (at most L). */
    template <typename Lines>
    KRA_DSP_ALWAYS_INLINE DelayLineLanes (Lines& lines, std::size_t numLines) noexcept
        : numLanes (std::min (numLines, L))
    {
        for (std::size_t k = 0; k < L; ++k)
        {
            if (k < numLanes)
            {
                auto& line = lines[k];
                data[k] = line.buffer.data();
                mask[k] = line.mask;
                writeIndex[k] = line.writeIndex;
                current[k] = line.currentDelay;
                target[k] = line.targetDelay;
                step[k] = line.step;
            }
            else
            {
                data[k] = &spare[k];
                mask[k] = 0;
                writeIndex[k] = 0;
                current[k] = target[k] = step[k] = 0.0f;
            }
        }
    }

    /** Hands the positions and delays back to the lines. */
    template <typename Lines>
    KRA_DSP_ALWAYS_INLINE void finish (Lines& lines) const noexcept
    {
        for (std::size_t k = 0; k < numLanes; ++k)
        {
            lines[k].writeIndex = writeIndex[k];
            lines[k].currentDelay = current[k];
        }
    }

    /** Every lane's DelayLine::Cursor::read(). */
    KRA_DSP_ALWAYS_INLINE Lanes read() noexcept
    {
        using kra::dsp::loadLanes;
        using kra::dsp::storeLanes;

        {
            const auto glide = [] (auto& next, const auto& c, const auto& t, const auto& step) KRA_DSP_INLINE_LAMBDA {
                const auto up = c + step;
                const auto down = c - step;
                next = c < t ? (up >= t ? t : up) : (c > t ? (down <= t ? t : down) : c);
            };
            storeLanes (current, Lanes::map (glide, loadLanes (current), loadLanes (target), loadLanes (step)));
        }

        const auto delays = loadLanes (current);
        std::array<std::uint32_t, L> wholes;

        for (std::size_t k = 0; k < L; ++k)
            wholes[k] = static_cast<std::uint32_t> (kra::dsp::laneOf (delays, k));

        const auto fraction = kra::dsp::makeLanes<L> ([&] (std::size_t k) KRA_DSP_INLINE_LAMBDA {
            return kra::dsp::laneOf (delays, k) - static_cast<float> (wholes[k]);
        });
        const auto a = kra::dsp::makeLanes<L> ([&] (std::size_t k) KRA_DSP_INLINE_LAMBDA {
            return data[k][(writeIndex[k] + wholes[k]) & mask[k]];
        });
        const auto b = kra::dsp::makeLanes<L> ([&] (std::size_t k) KRA_DSP_INLINE_LAMBDA {
            return data[k][(writeIndex[k] + wholes[k] + 1) & mask[k]];
        });

        // DelayLine::interpolate, lane by lane.
        const auto interpolate = [] (auto& out, const auto& va, const auto& vb, const auto& f) KRA_DSP_INLINE_LAMBDA {
            const auto across = f * vb + (1.0f - f) * va;
            const auto along = va + f * (vb - va);
            const auto straddles = ((va <= 0.0f) & (vb >= 0.0f)) | ((va >= 0.0f) & (vb <= 0.0f));
            out = straddles ? across : along;
        };
        return Lanes::map (interpolate, a, b, fraction);
    }

    /** Every lane's DelayLine::Cursor::write(). */
    KRA_DSP_ALWAYS_INLINE void write (const Lanes& samples) noexcept
    {
        for (std::size_t k = 0; k < L; ++k)
        {
            data[k][writeIndex[k] & mask[k]] = kra::dsp::laneOf (samples, k);
            --writeIndex[k];
        }
    }

    std::size_t size() const noexcept { return numLanes; }

private:
    alignas (64) Values current;
    alignas (64) Values target;
    alignas (64) Values step;
    std::size_t numLanes;
    std::array<float*, L> data;
    std::array<std::uint32_t, L> mask;
    std::array<std::uint32_t, L> writeIndex;
    Values spare {};
};

} // namespace nrl
