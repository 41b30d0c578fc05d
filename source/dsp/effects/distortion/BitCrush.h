#pragma once

#include "IDistortionType.h"

namespace nrl
{
/** Quantises to steps of 1/64 of full scale at amount 0 down to 1/4 at amount 1. */
class BitCrush : public IDistortionType
{
public:
    void process (std::vector<float>& samples, float amount, float mix) override;

    /** std::round's result for every float, -0.0 and NaN included, without
        the library call, so that the sample loop vectorises. */
    static float roundHalfAwayFromZero (float x) noexcept;
};

} // namespace nrl
