#pragma once

#include "IDistortionType.h"

namespace nrl
{
/** tanh with a drive of 1 to 50, divided by drive^(1 - |x|): quiet samples come out at about tanh(x * drive) / drive, full-scale ones at up to 4 times tanh. */
class SoftClip : public IDistortionType
{
public:
    void process (std::vector<float>& samples, float amount, float mix) override;
};

} // namespace nrl
