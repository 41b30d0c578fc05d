/*
BEGIN_JUCE_MODULE_DECLARATION
 ID:                 kra_processor
 vendor:             Pelk Audio
 version:            1.0.0
 name:               Processor base, parameter registry and state
 description:        Processor base, parameter registry and state
 license:            Proprietary
 minimumCppStandard: 20
 dependencies:       juce_audio_processors kra_parameters
END_JUCE_MODULE_DECLARATION
*/

#pragma once
#define KRA_PROCESSOR_H_INCLUDED

#include <kra_parameters/kra_parameters.h>

#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "processor/PluginProcessor.h"
#include "processor/DummyAudioProcessor.h"
#include "processor/ParameterCreationHandler.h"
#include "processor/PrivateParameterCreationHandler.h"
#include "files/RegularFileReader.h"
