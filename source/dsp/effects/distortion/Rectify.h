#pragma once

#include "IDistortionType.h"

namespace nrl
{
/** |tanh(x * drive)|, drive 1 to 50. */
class Rectify : public IDistortionType
{
public:
    void process (std::vector<float>& samples, float amount, float mix) override;
};

} // namespace nrl
