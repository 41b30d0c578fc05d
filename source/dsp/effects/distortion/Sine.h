#pragma once

#include "IDistortionType.h"

namespace nrl
{
/** sin(x * drive), drive 1 to 50, at a level falling from 1 to 0.25 as the amount grows. */
class Sine : public IDistortionType
{
public:
    void process (std::vector<float>& samples, float amount, float mix) override;
};

} // namespace nrl
