/*
BEGIN_JUCE_MODULE_DECLARATION
 ID:                 kra_dsp
 vendor:             Pelk Audio
 version:            1.0.0
 name:               DSP building blocks
 description:        DSP building blocks
 license:            Proprietary
 minimumCppStandard: 20
 dependencies:       juce_audio_basics juce_dsp
END_JUCE_MODULE_DECLARATION
*/

#pragma once
#define KRA_DSP_H_INCLUDED

#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "kernels/KernelPath.h"
#include "kernels/FloatLanes.h"
#include "filters/LinearRamp.h"
#include "filters/StateVariableCoefficients.h"
#include "filters/Stage.h"
#include "filters/IFilter.h"
#include "filters/CascadedIIRFilter.h"
#include "filters/ButterFilter.h"
#include "filters/FilterProcessor.h"
#include "filters/StateVariableFilterProcessor.h"
#include "filters/AllpassFilter.h"
#include "filters/StageBank.h"
#include "envelopes/Adsr.h"
#include "limiter/SafetyLimiter.h"
