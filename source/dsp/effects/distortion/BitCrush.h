#pragma once

#include "IDistortionType.h"

namespace nrl
{
/** Quantises to steps of 1/64 of full scale at amount 0 down to 1/4 at amount 1. */
class BitCrush : public IDistortionType
{
public:
    void process (std::vector<float>& samples, float amount, float mix) override;
};

} // namespace nrl
