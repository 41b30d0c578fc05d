#include "kra_processor.h"

#include "processor/PluginProcessor.cpp"
#include "processor/DummyAudioProcessor.cpp"
