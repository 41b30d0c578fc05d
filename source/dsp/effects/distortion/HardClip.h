#pragma once

#include "IDistortionType.h"

namespace nrl
{
/** Clips x * drive (1 to 50) to -1 ... 1 and lowers the level from 1 to 0.5 as the amount grows. */
class HardClip : public IDistortionType
{
public:
    void process (std::vector<float>& samples, float amount, float mix) override;
};

} // namespace nrl
