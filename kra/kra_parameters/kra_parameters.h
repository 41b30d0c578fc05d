/*
BEGIN_JUCE_MODULE_DECLARATION
 ID:                 kra_parameters
 vendor:             Pelk Audio
 version:            1.0.0
 name:               Parameters and parameter definitions
 description:        Parameters and parameter definitions
 license:            Proprietary
 minimumCppStandard: 20
 dependencies:       juce_audio_processors
END_JUCE_MODULE_DECLARATION
*/

#pragma once
#define KRA_PARAMETERS_H_INCLUDED

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "parameters/Parameter.h"
#include "parameters/BoolParameter.h"
#include "parameters/ChoiceParameter.h"
#include "parameters/ParameterOptions.h"
#include "parameters/ParameterDirector.h"
#include "parameters/IParameterCreationHandler.h"
