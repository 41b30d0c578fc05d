#pragma once

#include <cstdint>
#include <limits>
#include <vector>

namespace nrl
{
/** One voice's modulated delay line: a power-of-two ring buffer written
    backwards, read at a fractional delay that glides linearly to its target.

    Audio thread only. The buffer is sized by its owner outside processing;
    read and write never allocate.
*/
struct DelayLine
{
    /** The line's moving state, copied out for a run of samples so that the
        compiler can keep it in registers: stores into the buffer could
        otherwise alias the line's own fields. Hand it back with finish. */
    struct Cursor
    {
        /** Moves the current delay one step towards the target, then returns
            the line's content that many samples ago (linearly
            interpolated). Call once per sample, before write. */
        float read() noexcept
        {
            if (currentDelay < targetDelay)
            {
                currentDelay += step;

                if (currentDelay >= targetDelay)
                    currentDelay = targetDelay;
            }
            else if (currentDelay > targetDelay)
            {
                currentDelay -= step;

                if (currentDelay <= targetDelay)
                    currentDelay = targetDelay;
            }

            const auto whole = static_cast<std::uint32_t> (currentDelay);
            const auto fraction = currentDelay - static_cast<float> (whole);
            const auto a = data[(writeIndex + whole) & mask];
            const auto b = data[(writeIndex + whole + 1) & mask];
            return interpolate (a, b, fraction);
        }

        /** Stores the sample at the write position and moves the position on. */
        void write (float sample) noexcept
        {
            data[writeIndex & mask] = sample;
            --writeIndex;
        }

        float* data;
        std::uint32_t mask;
        std::uint32_t writeIndex;
        float currentDelay;
        float targetDelay;
        float step;
    };

    Cursor start() noexcept { return { buffer.data(), mask, writeIndex, currentDelay, targetDelay, step }; }

    void finish (const Cursor& cursor) noexcept
    {
        writeIndex = cursor.writeIndex;
        currentDelay = cursor.currentDelay;
    }

    /** Sets how long, in milliseconds, the glide from the current to the
        target delay takes from now on. */
    void setRampTime (float milliseconds) noexcept;

    /** Starts a glide to a new target delay in samples; an unchanged target
        keeps the glide that is running. */
    void setTargetDelay (float samples) noexcept;

    /** The exact linear interpolation between a and b: a at 0, b at 1, and
        no sign error where they straddle zero. */
    static float interpolate (float a, float b, float fraction) noexcept
    {
        // Both forms are computed and one is picked, so noise, whose
        // neighbours straddle zero at random, costs no mispredicted branches.
        const auto across = fraction * b + (1.0f - fraction) * a;
        const auto along = a + fraction * (b - a);
        const auto straddles = (a <= 0.0f && b >= 0.0f) || (a >= 0.0f && b <= 0.0f);
        return straddles ? across : along;
    }

    std::uint32_t writeIndex = 0; // wraps modulo 2^32, masked on use
    std::uint32_t mask = 0;       // buffer size - 1
    std::vector<float> buffer;
    float sampleRate = 0.0f;
    float currentDelay = 0.0f; // in samples
    float targetDelay = 0.0f;  // in samples
    float step = std::numeric_limits<float>::quiet_NaN(); // samples per sample
    float rampTime = 0.0f;     // in milliseconds
    float feedback = 0.0f;     // 0 to 1
    float mix = 0.0f;          // wet share, 0 to 1
};

} // namespace nrl
