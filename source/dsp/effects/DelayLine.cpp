#include "DelayLine.h"

#include <cmath>

namespace nrl
{
float DelayLine::interpolate (float a, float b, float fraction) noexcept
{
    if ((a <= 0.0f && b >= 0.0f) || (a >= 0.0f && b <= 0.0f))
        return fraction * b + (1.0f - fraction) * a;

    return a + fraction * (b - a);
}

float DelayLine::read() noexcept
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
    const auto a = buffer[(writeIndex + whole) & mask];
    const auto b = buffer[(writeIndex + whole + 1) & mask];
    return interpolate (a, b, fraction);
}

void DelayLine::setRampTime (float milliseconds) noexcept
{
    rampTime = milliseconds;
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
