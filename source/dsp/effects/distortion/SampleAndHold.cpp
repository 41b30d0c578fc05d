#include "SampleAndHold.h"

#include <algorithm>

namespace nrl
{
void SampleAndHold::process (std::vector<float>& samples, float amount, float mix)
{
    // Truncated: 0 at amount 0, 16 at 0.5, 32 at 1; a NaN amount takes every sample.
    const auto scaled = amount * 31.9f + 0.1f;
    const auto holdLength = scaled >= 1.0f ? static_cast<int> (std::min (scaled, 32.0f)) : 0;

    mixInPlace (samples, mix, [&] (float x) {
        if (++counter >= holdLength)
        {
            held = x;
            counter = 0;
        }

        return held;
    });
}

} // namespace nrl
