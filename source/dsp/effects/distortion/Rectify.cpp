/*
 * Saturates with tanh and drops the sign, so the wet signal never goes negative.
 */
#include "Rectify.h"

#include <cmath>

namespace nrl
{
void Rectify::process (std::vector<float>& samples, float amount, float mix)
{
    const auto drive = 49.0f * amount + 1.0f;

    mixInPlace (samples, mix, [=] (float x) { return std::abs (std::tanh (x * drive)); });
}

} // namespace nrl
