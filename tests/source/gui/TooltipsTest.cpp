/*
 * Follows a tooltip from the control under the mouse to the strip that shows it. Tooltips writes
 * the text of the entered control into the UI model and empties it on exit; TooltipComponent
 * watches that property and updates its label. The two meet only in the model, so each is tested
 * alone against fake data.
 */
#include <gtest/gtest.h>

#include "gui/controls/TooltipComponent.h"
#include "gui/controls/Tooltips.h"
#include "kra/gui/GuiTestSupport.h"
#include "models/ui/UiModel.h"
#include "support/FakeComponentData.h"

namespace
{
using kra_gui_test::makeMouseEvent;
using nrl::UiModel;

juce::String tooltipOf (nrl::IComponentData& data)
{
    return data.getUiModel().getProperty (UiModel::Tooltip).toString();
}

TEST (Tooltips, TheControlUnderTheMouseWritesItsText)
{
    nrltest::FakeComponentData data;
    juce::Component knob, button, stranger;
    nrl::Tooltips tooltips (data);
    tooltips.set (knob, "Delay Time");
    // A second text for the same control replaces the first.
    tooltips.set (knob, "Delay Time 1");
    tooltips.set (button, "Bypass Entire Plugin");

    tooltips.mouseEnter (makeMouseEvent (knob, {}));
    EXPECT_EQ (tooltipOf (data), "Delay Time 1");

    tooltips.mouseExit (makeMouseEvent (knob, {}));
    EXPECT_EQ (tooltipOf (data), "");

    tooltips.mouseEnter (makeMouseEvent (button, {}));
    tooltips.mouseEnter (makeMouseEvent (stranger, {}));
    EXPECT_EQ (tooltipOf (data), "Bypass Entire Plugin") << "an unknown component changes nothing";
}

TEST (TooltipComponent, ShowsNewTextsAtOnceAndClearsFiveSecondsAfterTheLast)
{
    nrltest::FakeComponentData data;
    auto ui = data.getUiModel();
    // Set before the strip exists, to show that it reads the current text and does not wait for a
    // change.
    ui.setProperty (UiModel::Tooltip, "Macro 1", nullptr);

    nrl::TooltipComponent strip (data);
    const auto& label = strip.getLabel();
    EXPECT_EQ (label.getText(), "Macro 1") << "the current text shows at construction";
    EXPECT_EQ (label.getJustificationType(), juce::Justification::centred);

    ui.setProperty (UiModel::Tooltip, "", nullptr);
    // An empty text leaves the label as it is and only starts the timer.
    EXPECT_EQ (label.getText(), "Macro 1");
    EXPECT_TRUE (strip.isTimerRunning());
    EXPECT_EQ (strip.getTimerInterval(), 5000);

    // Into the next control before the timer fires: no flicker to empty.
    ui.setProperty (UiModel::Tooltip, "Macro 2", nullptr);
    EXPECT_EQ (label.getText(), "Macro 2");
    // A new text must stop the timer, or the old countdown would wipe it early.
    EXPECT_FALSE (strip.isTimerRunning());

    ui.setProperty (UiModel::Tooltip, "", nullptr);
    // Called by hand, so the test does not wait five seconds. The callback also stops the timer,
    // making it fire once per exit.
    strip.timerCallback();
    EXPECT_EQ (label.getText(), "");
    EXPECT_FALSE (strip.isTimerRunning());
}

TEST (TooltipComponent, ShowsItsLabelInTheParent)
{
    nrltest::FakeComponentData data;
    nrl::TooltipComponent strip (data);
    juce::Component parent;
    strip.addTo (&parent);
    strip.setBounds ({ 10, 20, 300, 24 });

    EXPECT_EQ (parent.getNumChildComponents(), 1);
    EXPECT_TRUE (strip.getLabel().isVisible());
    EXPECT_EQ (strip.getLabel().getBounds(), juce::Rectangle<int> (10, 20, 300, 24));
}

} // namespace
