/*
 * Derives the glide's per-sample step from its remaining distance and duration.
 */
#include "DelayLine.h"

#include <cmath>

namespace nrl
{
void DelayLine::setRampTime (float milliseconds) noexcept
{
    rampTime = milliseconds;
    // 96 samples over 4 ms at 48 kHz give 0.5.
    step = std::abs (targetDelay - currentDelay) / ((sampleRate * 0.001f) * rampTime);
}

void DelayLine::setTargetDelay (float samples) noexcept
{
    if (samples == targetDelay)
        return;

    targetDelay = samples;
    setRampTime (rampTime);
}

} // namespace nrl
