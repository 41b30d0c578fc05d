/*
 * Uses the driven sample as a sine's angle, so peaks beyond pi / 2 fold back instead of
 * flattening.
 */
#include "Sine.h"

#include <cmath>

namespace nrl
{
void Sine::process (std::vector<float>& samples, float amount, float mix)
{
    const auto drive = 49.0f * amount + 1.0f;
    const auto level = (1.0f - amount) * 0.75f + 0.25f;

    mixInPlace (samples, mix, [=] (float x) { return std::sin (x * drive) * level; });
}

} // namespace nrl
