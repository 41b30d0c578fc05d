#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "support/DesktopWindows.h"

// One JUCE initialiser for the whole run: the message manager, timers and
// graphics then work without a window. The X server is prepared before
// JUCE first connects to it, so tests may also put real windows up.
int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);
    nrltest::prepareDesktopForWindows();
    juce::ScopedJuceInitialiser_GUI juce;
    return RUN_ALL_TESTS();
}
