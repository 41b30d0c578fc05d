/*
 * Amplifies, clips and then attenuates the wet signal.
 */
#include "HardClip.h"

#include <algorithm>
#include <cmath>

namespace nrl
{
void HardClip::process (std::vector<float>& samples, float amount, float mix)
{
    const auto drive = 49.0f * amount + 1.0f;
    const auto level = (1.0f - amount) * 0.5f + 0.5f;

    mixInPlace (samples, mix, [=] (float x) {
        // At amount 0.5, drive 25.5 takes x = 0.1 to 2.55, which is clipped to 1 and scaled to
        // 0.75.
        const auto product = drive * x;
        const auto clipped = product < -1.0f ? -1.0f : std::min (product, 1.0f);
        return clipped * level;
    });
}

} // namespace nrl
