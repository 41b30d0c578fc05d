/*
 * Checks three mouse helpers by calling their methods directly with made-up events: one reports
 * clicks, one reports hovering and one repaints. Each test builds a fresh tree of parent,
 * component and child, switches part of it off if the case says so, sends the events and compares
 * what the callbacks or the repaint counter recorded. Because nothing goes through JUCE's own
 * event delivery, the helpers themselves must check enablement and position where these matter.
 */
#include "GuiTestSupport.h"

namespace
{
using namespace kra_gui_test;

// A 100 x 100 component inside a parent, with a 100 x 100 child at (50, 50)
// that sticks out of it.
struct MouseFixture
{
    MouseFixture()
    {
        parent.setBounds (0, 0, 300, 300);
        component.setBounds (10, 10, 100, 100);
        child.setBounds (50, 50, 100, 100);
        parent.addAndMakeVisible (component);
        component.addAndMakeVisible (child);
    }

    // Declared from the outside in, so the child is destroyed first and the parent last.
    juce::Component parent;
    juce::Component component;
    juce::Component child;
};

enum class Disabled
{
    None,
    Component,
    Parent
};

// Disabling the parent leaves the component's own flag set. JUCE's isEnabled() also asks the
// parents, so the component counts as disabled in both cases.
void disable (MouseFixture& f, Disabled which)
{
    if (which == Disabled::Component)
        f.component.setEnabled (false);
    if (which == Disabled::Parent)
        f.parent.setEnabled (false);
}

struct ClickCase
{
    const char* name;
    Disabled disabled;
    bool fromChild;
    juce::Point<float> releaseAt; // in the event component's coordinates
    juce::ModifierKeys mods;
    bool expectClick;
};

class KraGuiMouseClickListener : public testing::TestWithParam<ClickCase>
{
};

// No mouseDown is sent: the release alone decides. A release at (150, 50) is past the component's
// width of 100 and gives no click, while one at (10, 10) in the child is (60, 60) in the component
// and gives one.
TEST_P (KraGuiMouseClickListener, ClicksOnlyWhenEnabledAndReleasedInside)
{
    const auto& c = GetParam();
    MouseFixture f;
    kra::MouseClickListener listener (&f.component);

    std::vector<juce::ModifierKeys> clicks;
    listener.onClick = [&] (const juce::ModifierKeys& mods) { clicks.push_back (mods); };

    disable (f, c.disabled);
    auto& source = c.fromChild ? f.child : f.component;
    listener.mouseUp (makeMouseEvent (source, c.releaseAt, c.mods));

    ASSERT_EQ (clicks.size(), c.expectClick ? 1u : 0u);

    if (c.expectClick)
    {
        EXPECT_EQ (clicks.front().getRawFlags(), c.mods.getRawFlags());
    }
}

INSTANTIATE_TEST_SUITE_P (
    KraGui,
    KraGuiMouseClickListener,
    testing::Values (
        ClickCase { "LeftInside", Disabled::None, false, { 50, 50 }, left, true },
        ClickCase { "RightInsideCarriesRightFlag", Disabled::None, false, { 50, 50 }, right, true },
        ClickCase { "ReleasedOutside", Disabled::None, false, { 150, 50 }, left, false },
        ClickCase { "ReleasedAboveLeft", Disabled::None, false, { -1, 20 }, left, false },
        ClickCase { "DisabledComponent", Disabled::Component, false, { 50, 50 }, left, false },
        ClickCase { "DisabledParent", Disabled::Parent, false, { 50, 50 }, left, false },
        ClickCase { "NestedChildInside", Disabled::None, true, { 10, 10 }, left, true },
        // (70, 70) lies inside the child but at (120, 120) of the component.
        ClickCase { "NestedChildOutsideComponent", Disabled::None, true, { 70, 70 }, left, false }),
    [] (const auto& info) { return std::string (info.param.name); });

struct HoverCase
{
    const char* name;
    Disabled disabled;
    std::vector<bool> expected; // after an enter and an exit
};

class KraGuiMouseHoverListener : public testing::TestWithParam<HoverCase>
{
};

TEST_P (KraGuiMouseHoverListener, ReportsEnterAndExitWhenEnabled)
{
    const auto& c = GetParam();
    MouseFixture f;
    kra::MouseHoverListener listener (&f.component);

    std::vector<bool> hovers;
    listener.onHover = [&] (bool over) { hovers.push_back (over); };

    disable (f, c.disabled);
    // Neither event carries a button. The exit at x = 105 lies just past the right edge at 100.
    listener.mouseEnter (makeMouseEvent (f.component, { 5, 5 }, {}));
    listener.mouseExit (makeMouseEvent (f.component, { 105, 5 }, {}));

    EXPECT_EQ (hovers, c.expected);
}

INSTANTIATE_TEST_SUITE_P (
    KraGui,
    KraGuiMouseHoverListener,
    testing::Values (HoverCase { "Enabled", Disabled::None, { true, false } },
                     HoverCase { "DisabledComponent", Disabled::Component, {} },
                     HoverCase { "DisabledParent", Disabled::Parent, {} }),
    [] (const auto& info) { return std::string (info.param.name); });

// Every mouse event repaints, enabled or not.
class KraGuiMouseEventRepaint : public testing::TestWithParam<bool>
{
};

// The events come from the child while the repaints are counted on the component, so the helper
// has to repaint the component it was given and not the one in the event.
TEST_P (KraGuiMouseEventRepaint, EveryEventRepaints)
{
    MouseFixture f;
    f.component.setEnabled (GetParam());
    kra::MouseEventRepaint repaint (&f.component);

    int repaints = 0;
    countRepaints (f.component, repaints);

    const auto e = makeMouseEvent (f.child, { 5, 5 });
    const std::vector<std::function<void()>> events {
        [&] { repaint.mouseMove (e); },
        [&] { repaint.mouseEnter (e); },
        [&] { repaint.mouseExit (e); },
        [&] { repaint.mouseDown (e); },
        [&] { repaint.mouseDrag (e); },
        [&] { repaint.mouseUp (e); },
        [&] { repaint.mouseDoubleClick (e); },
        [&] { repaint.mouseWheelMove (e, makeWheel (1.0f)); },
    };

    // The running total must grow by exactly one per event: after the first it is 1, after the
    // wheel move 8. A missing or doubled repaint shows at the index that caused it.
    for (size_t i = 0; i < events.size(); ++i)
    {
        events[i]();
        EXPECT_EQ (repaints, (int) i + 1) << "event " << i;
    }
}

INSTANTIATE_TEST_SUITE_P (KraGui, KraGuiMouseEventRepaint, testing::Bool());

} // namespace
