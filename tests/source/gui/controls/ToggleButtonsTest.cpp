/*
 * Tests the buttons that show and change a two-state or one-of-several setting: on/off, bypass, an
 * expandable header, and a button for one choice of a parameter. Each test sets the state through
 * the parameter data or a ValueTree, checks it in a snapshot, and where clicks matter sends them
 * through a PenHost and reads the state back. For the clicked buttons a left click acts, while
 * other mouse buttons must leave the setting alone. Buttons are local to each test and declared
 * after the data and host they use, so they are destroyed first.
 */
#include <gtest/gtest.h>

#include "gui/controls/buttons/BypassBytton.h"
#include "gui/controls/buttons/ParameterSetterButton.h"
#include "gui/controls/buttons/TogglePropertyButton.h"
#include "gui/controls/buttons/ToggleButton.h"
#include "kra/gui/GuiTestSupport.h"
#include "support/FakeComponentData.h"
#include "support/HostRecord.h"
#include "support/PenHost.h"
#include "support/Snapshots.h"

#include <NimbrelImages.h>

namespace
{
using kra_gui_test::middle;
using kra_gui_test::right;

// The data comes before the host, so it is still there when the host is destroyed.
struct ButtonFixture
{
    nrltest::FakeComponentData data;
    nrltest::PenHost host;
};

TEST (ToggleButton, FillsItsDotWhileOnAndFlipsOnALeftClick)
{
    ButtonFixture f;
    const juce::Identifier id ("Enable_Lfo2");
    nrl::ToggleButton toggle (f.data, id);
    f.host.place (toggle, { 0, 0, 30, 30 });
    const auto normal = nrl::Colours::get (&toggle, nrl::Colours::Normal);

    f.data.setParameter (id, 1.0f);
    const auto lit = nrltest::snapshot (toggle);
    nrltest::writeSnapshot (lit, "ToggleButton_on");
    // (15, 15) is the centre of the dot, and (10, 15), used below, lies on its outline. The first
    // tells on from off, while the second has to be drawn in the off state too.
    EXPECT_TRUE (nrltest::sameColour (lit.getPixelAt (15, 15), normal));

    f.data.setParameter (id, 0.0f);
    const auto unlit = nrltest::snapshot (toggle);
    nrltest::writeSnapshot (unlit, "ToggleButton_off");
    EXPECT_EQ (unlit.getPixelAt (15, 15).getAlpha(), 0) << "only the outline";
    EXPECT_TRUE (nrltest::sameHue (unlit.getPixelAt (10, 15), normal));

    // Runs while the toggle is off, so a wrong reaction to either button would show as 1.
    for (auto mods : { right, middle })
        f.host.click (toggle, mods);
    EXPECT_EQ (f.data.getParameter (id)->getValue(), 0.0f);

    f.host.click (toggle);
    EXPECT_EQ (f.data.getParameter (id)->getValue(), 1.0f);
    f.host.click (toggle);
    EXPECT_EQ (f.data.getParameter (id)->getValue(), 0.0f);
}

TEST (BypassBytton, BlinksWithAPeriodOfOneSecondWhileBypassed)
{
    ButtonFixture f;
    const juce::Identifier id ("Bypass");
    f.data.setParameter (id, 0.0f);
    nrl::BypassBytton bypass (f.data, id);
    f.host.place (bypass, { 0, 0, 120, 30 });
    // Takes a new snapshot at each call and reads a pixel near the corner, where the blinking
    // background shows.
    const auto background = [&] { return nrltest::snapshot (bypass).getPixelAt (6, 6).getAlpha(); };

    EXPECT_FALSE (bypass.isTimerRunning());
    EXPECT_EQ (background(), 0);

    f.data.setParameter (id, 1.0f);
    EXPECT_TRUE (bypass.isTimerRunning());
    // The background flips at each timer callback, so on plus off takes 2 x 500 ms, the period of
    // one second.
    EXPECT_EQ (bypass.getTimerInterval(), 500);
    EXPECT_GT (background(), 0) << "on at once";
    // Called by hand, so the test need not wait for the real timer.
    bypass.timerCallback();
    EXPECT_EQ (background(), 0);
    bypass.timerCallback();
    EXPECT_GT (background(), 0);
    nrltest::writeSnapshot (bypass, "BypassBytton_bypassed");

    // The two callbacks left the background on, so a clear pixel below shows that ending the
    // bypass switches it off and does not just freeze the blinking.
    f.data.setParameter (id, 0.0f);
    EXPECT_FALSE (bypass.isTimerRunning());
    EXPECT_EQ (background(), 0) << "stops with the background off";
}

TEST (TogglePropertyButton, AMissingPropertyReadsCollapsedAndTheFirstClickExpands)
{
    nrltest::PenHost host;
    juce::ValueTree ui ("ui");
    const juce::Identifier expanded ("LfoEditorExpanded");
    nrl::TogglePropertyButton header (ui, expanded, "LFOs");
    host.place (header, { 0, 0, 300, 24 });

    const auto collapsed = nrltest::snapshot (header);
    EXPECT_FALSE (header.isToggled());

    host.click (header, right);
    // A missing property and a false one both read as collapsed, so the check is for presence: a
    // right click must not even create it.
    EXPECT_FALSE (ui.hasProperty (expanded));

    host.click (header);
    EXPECT_TRUE ((bool) ui[expanded]);
    const auto open = nrltest::snapshot (header);
    nrltest::writeSnapshot (open, "TogglePropertyButton_expanded");
    // Counts changed pixels in the 24-pixel square at the left end, where the arrow is. Asking for
    // more than 10 keeps a few stray edge pixels from passing as a turn.
    int differing = 0;
    for (int x = 0; x < 24; ++x)
        for (int y = 0; y < 24; ++y)
            differing += collapsed.getPixelAt (x, y) != open.getPixelAt (x, y) ? 1 : 0;
    EXPECT_GT (differing, 10) << "the arrow turns";
    EXPECT_TRUE (nrltest::sameHue (nrltest::snapshot (header).getPixelAt (280, 12), nrl::Colours::get (&header, nrl::Colours::Normal)))
        << "the rule";

    host.click (header);
    EXPECT_FALSE ((bool) ui[expanded]);
}

TEST (ParameterSetterButton, IsLitExactlyWhileItsChoiceIsSet)
{
    ButtonFixture f;
    const juce::Identifier id ("FilterType0_Effect");
    auto* parameter = f.data.getParameter (id);
    // The loop below steps through choices 0 to 3, which is valid only if the parameter has
    // exactly these four.
    ASSERT_EQ (parameter->getNumSteps(), 4);
    // The button stands for choice 2, and both its lit state and its painted background must
    // follow that choice alone.
    nrl::ParameterSetterButton setter (f.data, id, 2, NimbrelImages::filter_bp_svg);
    f.host.place (setter, { 0, 0, 40, 30 });

    for (int choice = 0; choice < 4; ++choice)
    {
        f.data.setParameter (id, parameter->convertTo0to1 ((float) choice));
        EXPECT_EQ (setter.isLit(), choice == 2) << choice;
        EXPECT_EQ (nrltest::snapshot (setter).getPixelAt (3, 3).getAlpha() > 0, choice == 2) << choice;
    }

    // The loop ended on choice 3, so the right click starts from a setting other than the button's
    // own and must not change it to 2.
    f.host.click (setter, right);
    EXPECT_NE (juce::roundToInt (parameter->convertFrom0to1 (parameter->getValue())), 2);

    f.host.click (setter);
    EXPECT_EQ (juce::roundToInt (parameter->convertFrom0to1 (parameter->getValue())), 2);

    // Clicking the choice already set is still one full gesture.
    nrltest::HostRecord record (parameter);
    f.host.click (setter);
    EXPECT_EQ (record.events, (std::vector<std::string> { "begin", "value " + juce::String (parameter->getValue()).toStdString(), "end" }));
}

// These ids name no parameter. Clicks must pass without failing, and neither the outline nor the
// button's image may be painted.
TEST (ToggleButtons, WithoutParameterDrawAndEditNothing)
{
    ButtonFixture f;
    nrl::ToggleButton toggle (f.data, "Enable_Lfo9");
    nrl::ParameterSetterButton setter (f.data, "FilterType9_Effect", 0, NimbrelImages::filter_lp_svg);
    f.host.place (toggle, { 0, 0, 30, 30 });
    f.host.place (setter, { 40, 0, 40, 30 });
    f.host.click (toggle);
    f.host.click (setter);

    for (auto* c : { (juce::Component*) &toggle, (juce::Component*) &setter })
    {
        const auto image = nrltest::snapshot (*c);
        for (int x = 0; x < image.getWidth(); x += 2)
            for (int y = 0; y < image.getHeight(); y += 2)
                ASSERT_EQ (image.getPixelAt (x, y).getAlpha(), 0);
    }
}

} // namespace
