#include "SoftClip.h"

#include <algorithm>
#include <cmath>

namespace nrl
{
void SoftClip::process (std::vector<float>& samples, float amount, float mix)
{
    const auto drive = 49.0f * amount + 1.0f;
    const auto gain = 3.0f * amount + 1.0f;

    // Samples beyond full scale divide by drive^0 like full-scale ones: the
    // plain formula would multiply them by drive^(|x| - 1), which overflows
    // to infinity for |x| above about 23.
    mixInPlace (samples, mix, [=] (float x) {
        const auto magnitude = std::min (std::abs (x), 1.0f);
        return (std::tanh (x * drive) * gain) / std::pow (drive, 1.0f - magnitude);
    });
}

} // namespace nrl
