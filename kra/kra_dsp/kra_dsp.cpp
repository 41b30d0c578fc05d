#include "kra_dsp.h"

#include "kernels/KernelPath.cpp"
#include "filters/StateVariableCoefficients.cpp"
#include "filters/CascadedIIRFilter.cpp"
#include "filters/ButterFilter.cpp"
#include "filters/StageBank.cpp"
#include "envelopes/Adsr.cpp"
#include "limiter/SafetyLimiter.cpp"
