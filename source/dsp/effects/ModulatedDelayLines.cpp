#include "ModulatedDelayLines.h"

#include <algorithm>
#include <cmath>

namespace nrl
{
namespace
{
constexpr float InitialRampTimeMs = 4.0f;
}

std::uint32_t ModulatedDelayLines::lineSizeFor (float maximumDelaySamples) noexcept
{
    std::uint32_t size = 1;

    // NaN and anything below 2 give a line of one sample. The limit keeps a
    // nonsensical rate from asking for more than 2^30 samples; host rates stay
    // far below it.
    if (! (maximumDelaySamples >= 2.0f))
        return size;

    const auto samples = static_cast<std::int64_t> (std::min (maximumDelaySamples, 1.0e9f));

    while (static_cast<std::int64_t> (size) < samples)
        size <<= 1;

    return size;
}

void ModulatedDelayLines::setSampleRate (double sampleRate)
{
    const auto rate = static_cast<float> (sampleRate);
    millisecondsPerSample = 1000.0f / rate;
    minimumDelay = 1.0f;
    delayRange = (rate / 1000.0f) * 49.0f;
    maximumDelay = (rate / 1000.0f) * 50.0f;

    const auto size = lineSizeFor (maximumDelay);

    for (auto& line : lines)
    {
        line.mask = size - 1;
        line.buffer.resize (size, 0.0f);
        line.sampleRate = rate;
        line.setRampTime (InitialRampTimeMs);
    }
}

void ModulatedDelayLines::setDelayParameters (std::size_t voice, float time, float feedback, float mix) noexcept
{
    if (voice >= lines.size())
        return;

    auto& line = lines[voice];
    line.setTargetDelay (time * delayRange + minimumDelay);
    line.feedback = feedback;
    line.mix = mix;
}

} // namespace nrl
