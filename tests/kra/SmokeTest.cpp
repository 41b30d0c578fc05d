/*
 * Constructs the plugin's processor directly and compares the name it reports.
 */
#include <gtest/gtest.h>
#include "plugin/PluginProcessor.h"

TEST (Smoke, ProcessorNamesItself)
{
    NimbrelAudioProcessor p;
    EXPECT_EQ (p.getName(), "Nimbrel");
}
