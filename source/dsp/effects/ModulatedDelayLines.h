#pragma once

#include "DelayLine.h"
#include "parameters/ModulatorIds.h"

#include <array>

namespace nrl
{
/** The sixteen per-voice delay lines that the delay and the diffuser share,
    with the sample-rate dependent delay range: 1 sample at time 0 up to
    1 + 0.049 * sample rate samples at time 1.

    setSampleRate allocates (only when the power-of-two size changes) and is
    never called while a block is processed; everything else runs on the
    audio thread without allocating.
*/
class ModulatedDelayLines
{
public:
    /** Sizes every line for up to 50 ms, keeping its content and write
        position, and restarts every glide with a duration of 4 ms. */
    void setSampleRate (double sampleRate);

    /** Sets a line from normalised values (each 0 to 1); a new time starts a
        glide to it. */
    void setDelayParameters (std::size_t voice, float time, float feedback, float mix) noexcept;

    /** After a block of numSamples: the next target change glides over as
        many samples. */
    void setRampFromBlockLength (DelayLine& line, std::size_t numSamples) noexcept
    {
        line.setRampTime (millisecondsPerSample * static_cast<float> (numSamples));
    }

    DelayLine& operator[] (std::size_t voice) noexcept { return lines[voice]; }
    const DelayLine& operator[] (std::size_t voice) const noexcept { return lines[voice]; }

    /** The power-of-two size for a maximum delay in samples (1 for up to 1 sample). */
    static std::uint32_t lineSizeFor (float maximumDelaySamples) noexcept;

private:
    float maximumDelay = 0.0f; // in samples
    float millisecondsPerSample = 0.0f;
    float minimumDelay = 0.0f; // in samples
    float delayRange = 0.0f;   // in samples
    std::array<DelayLine, MaxVoices> lines;
};

} // namespace nrl
