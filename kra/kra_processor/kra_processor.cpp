#include "kra_processor.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "processor/PluginProcessor.cpp"
#include "processor/DummyAudioProcessor.cpp"
#include "files/RegularFileReader.cpp"
