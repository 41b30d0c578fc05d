#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "support/DesktopWindows.h"
#include "support/JuceAssertions.h"

// One JUCE initialiser for the whole run: the message manager, timers and
// graphics then work without a window. The X server is prepared before
// JUCE first connects to it, so tests may also put real windows up. The X
// errors of the run, which do not stop it, are listed at its end. A failed
// JUCE assertion fails the test during which it fired, or the run.
int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);
    nrltest::prepareDesktopForWindows();
    const nrltest::JuceAssertionFailures assertions;
    int result = 0;

    {
        juce::ScopedJuceInitialiser_GUI juce;
        result = RUN_ALL_TESTS();
    }

    nrltest::reportDesktopErrors();
    return assertions.reportOutsideTests() == 0 ? result : 1;
}
