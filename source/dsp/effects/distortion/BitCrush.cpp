#include "BitCrush.h"

#include <cmath>

namespace nrl
{
void BitCrush::process (std::vector<float>& samples, float amount, float mix)
{
    const auto root = std::pow (amount, 0.5f);
    const auto quantum = 1.0f / ((1.0f - root) * 60.0f + 4.0f);
    const auto levels = 1.0f / quantum;

    mixInPlace (samples, mix, [=] (float x) { return std::round (levels * x) * quantum; });
}

} // namespace nrl
