#pragma once

#include "IDistortionType.h"

namespace nrl
{
/** Holds every taken sample for up to 32 samples (amount 1); amount 0 takes every sample. The held value and the count carry over from block to block. */
class SampleAndHold : public IDistortionType
{
public:
    void process (std::vector<float>& samples, float amount, float mix) override;

private:
    float held = 0.0f;
    int counter = 0;
};

} // namespace nrl
