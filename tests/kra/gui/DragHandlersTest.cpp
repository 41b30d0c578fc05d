/*
 * Tests the mouse listeners that turn wheel, drag and click events into parameter changes. The
 * tests call the handlers directly with made-up mouse events on a plain component, with no window
 * or message loop. RecordedParameter logs what the host would see as "begin", "value ..." and
 * "end". That log is the main subject: a change must sit inside one gesture, an ignored event must
 * leave no trace, and a gesture that was begun must be closed, at the latest when the listener is
 * destroyed. Values are normalised from 0 to 1 unless a range is given.
 */
#include "GuiTestSupport.h"

namespace
{
using namespace kra_gui_test;
using Events = std::vector<std::string>;
using Knob = kra::ParameterSliderListener<kra::RotaryParameterDragHandler<kra::DragDirection::RightOrUp>>;

std::string valueEvent (float v)
{
    return "value " + std::to_string (v);
}

// start and expected are normalised even when range is not 0 to 1, while deltaY is the raw wheel
// movement.
struct WheelCase
{
    const char* name;
    juce::NormalisableRange<float> range;
    float start; // normalised
    float deltaY;
    bool ctrl;
    float expected;
};

class KraGuiSliderWheel : public testing::TestWithParam<WheelCase>
{
};

TEST_P (KraGuiSliderWheel, StepsByFixedAmountOrOneInterval)
{
    const auto& c = GetParam();
    RecordedParameter p (RecordedParameter::continuous (c.range, c.range.start));
    // Setting the start value adds nothing to the recorded events, so the three counted below all
    // come from the wheel.
    p.parameter.setValue (c.start);

    juce::Component slider;
    slider.setSize (50, 50);
    Knob knob (&slider, &p.parameter);

    knob.mouseWheelMove (makeMouseEvent (slider, { 25, 25 }, c.ctrl ? juce::ModifierKeys::ctrlModifier : 0),
                         makeWheel (c.deltaY));

    EXPECT_NEAR (p.parameter.getValue(), c.expected, 1e-6f);
    // An ASSERT, since front and back must not be called on an empty vector.
    ASSERT_EQ (p.events.size(), 3u);
    EXPECT_EQ (p.events.front(), "begin");
    EXPECT_EQ (p.events.back(), "end");
}

const juce::NormalisableRange<float> unit { 0.0f, 1.0f };
// Values 0, 1, 2 and 3, so one interval is 1/3 of the normalised range.
const juce::NormalisableRange<float> fourSteps { 0.0f, 3.0f, 1.0f };

// The sign of deltaY gives the direction and zero counts as up; its size does not scale the step.
// A continuous range moves by 0.05, or by 0.01 with ctrl: 0.5 becomes 0.55 or 0.51. A stepped
// range moves by one interval with or without ctrl, so 1/3 becomes 2/3 even for a delta of 0.01.
// Results stop at 0 and 1.
INSTANTIATE_TEST_SUITE_P (
    KraGui,
    KraGuiSliderWheel,
    testing::Values (WheelCase { "ContinuousUp", unit, 0.5f, 0.2f, false, 0.55f },
                     WheelCase { "ContinuousDown", unit, 0.5f, -0.2f, false, 0.45f },
                     WheelCase { "ContinuousCtrlUp", unit, 0.5f, 0.2f, true, 0.51f },
                     WheelCase { "ContinuousCtrlDown", unit, 0.5f, -0.2f, true, 0.49f },
                     WheelCase { "ZeroDeltaCountsAsUp", unit, 0.5f, 0.0f, false, 0.55f },
                     WheelCase { "StopsAtOne", unit, 0.98f, 1.0f, false, 1.0f },
                     WheelCase { "StopsAtZero", unit, 0.02f, -1.0f, false, 0.0f },
                     WheelCase { "SteppedUp", fourSteps, 1.0f / 3.0f, 0.01f, false, 2.0f / 3.0f },
                     WheelCase { "SteppedCtrlUp", fourSteps, 1.0f / 3.0f, 0.01f, true, 2.0f / 3.0f },
                     WheelCase { "SteppedDown", fourSteps, 1.0f / 3.0f, -5.0f, false, 0.0f },
                     WheelCase { "SteppedCtrlDown", fourSteps, 2.0f / 3.0f, -0.01f, true, 1.0f / 3.0f }),
    [] (const auto& info) { return std::string (info.param.name); });

TEST (KraGuiSliderWheelDisabled, WheelOffDoesNothing)
{
    RecordedParameter p (RecordedParameter::continuous());
    juce::Component slider;
    // The last argument switches the wheel off. Not even an empty gesture may reach the host then.
    Knob knob (&slider, &p.parameter, false);

    knob.mouseWheelMove (makeMouseEvent (slider, {}), makeWheel (1.0f));

    EXPECT_TRUE (p.events.empty());
}

struct DragCase
{
    const char* name;
    int width;
    int height;
    bool ctrl;
    // In pixels, with y growing downwards as on screen, so an upward drag has a negative y.
    juce::Point<float> delta;
    float start;
    float expected;
};

class KraGuiRotaryDrag : public testing::TestWithParam<DragCase>
{
};

TEST_P (KraGuiRotaryDrag, DragAcrossLargerSideSweepsRange)
{
    const auto& c = GetParam();
    RecordedParameter p (RecordedParameter::continuous());
    p.parameter.setValue (c.start);

    juce::Component slider;
    slider.setSize (c.width, c.height);
    Knob knob (&slider, &p.parameter);

    const auto mods = c.ctrl ? leftCtrl : left;
    const juce::Point<float> from { 20, 20 };

    // The movement arrives in two drag events; their deltas add up.
    knob.mouseDown (makeMouseEvent (slider, from, mods));
    knob.mouseDrag (makeMouseEvent (slider, from + c.delta * 0.5f, mods));
    // Events carry positions, not steps. Were the distance from the press added each time, the two
    // events would sum to 0.5 + 1 = 1.5 times the drag.
    knob.mouseDrag (makeMouseEvent (slider, from + c.delta, mods));
    knob.mouseUp (makeMouseEvent (slider, from + c.delta, mods));

    EXPECT_NEAR (p.parameter.getValue(), c.expected, 1e-5f);
    // The number of value events is left open, as it depends on how the movement is split up. The
    // frame of one begin and one end is what counts.
    ASSERT_GE (p.events.size(), 2u);
    EXPECT_EQ (p.countOf ("begin"), 1);
    EXPECT_EQ (p.countOf ("end"), 1);
    EXPECT_EQ (p.events.front(), "begin");
    EXPECT_EQ (p.events.back(), "end");
}

INSTANTIATE_TEST_SUITE_P (
    KraGui,
    KraGuiRotaryDrag,
    testing::Values (DragCase { "RightHalfOfSmallKnob", 100, 100, false, { 125, 0 }, 0.2f, 0.7f },
                     DragCase { "RightWithCtrlIsFiner", 100, 100, true, { 125, 0 }, 0.2f, 0.3f },
                     DragCase { "UpRaises", 100, 100, false, { 0, -125 }, 0.2f, 0.7f },
                     DragCase { "DownLowers", 100, 100, false, { 0, 50 }, 0.5f, 0.3f },
                     DragCase { "LeftLowers", 100, 100, false, { -25, 0 }, 0.5f, 0.4f },
                     DragCase { "RightAndDownCancel", 100, 100, false, { 40, 40 }, 0.5f, 0.5f },
                     DragCase { "LargerSideSetsScale", 100, 400, false, { 200, 0 }, 0.2f, 0.7f },
                     DragCase { "StopsAtOne", 100, 100, false, { 250, 0 }, 0.9f, 1.0f },
                     DragCase { "StopsAtZero", 100, 100, false, { 0, 250 }, 0.1f, 0.0f }),
    [] (const auto& info) { return std::string (info.param.name); });

// Press, drag and release sequences on one knob; "d" stands for a drag of
// 25 pixels to the right (+0.1).
enum class Step
{
    LeftDown,
    RightDown,
    MiddleDown,
    Drag,
    Up,
    Disable,
    Enable
};

// One sequence of steps and the complete list of events it must cause, in order.
struct LifeCase
{
    const char* name;
    std::vector<Step> steps;
    Events expected;
};

class KraGuiDragLife : public testing::TestWithParam<LifeCase>
{
};

TEST_P (KraGuiDragLife, GesturesFollowTheDragHandler)
{
    // Default 0.8 (normalised); starts at 0.2.
    RecordedParameter p (RecordedParameter::continuous ({ 0.0f, 1.0f }, 0.8f));
    p.parameter.setValue (0.2f);

    juce::Component slider;
    slider.setSize (100, 100);
    Knob knob (&slider, &p.parameter);
    // The pointer position is kept across steps. Drag moves it on even when the knob ignores the
    // event, while presses and releases happen where it stands.
    juce::Point<float> at { 10, 10 };

    for (auto step : GetParam().steps)
    {
        switch (step)
        {
            case Step::LeftDown:   knob.mouseDown (makeMouseEvent (slider, at, left)); break;
            case Step::RightDown:  knob.mouseDown (makeMouseEvent (slider, at, right)); break;
            case Step::MiddleDown: knob.mouseDown (makeMouseEvent (slider, at, middle)); break;
            case Step::Drag:       at.x += 25.0f; knob.mouseDrag (makeMouseEvent (slider, at, left)); break;
            case Step::Up:         knob.mouseUp (makeMouseEvent (slider, at, left)); break;
            case Step::Disable:    slider.setEnabled (false); break;
            case Step::Enable:     slider.setEnabled (true); break;
        }
    }

    // Compared while the knob is still alive. A sequence that leaves its drag open therefore shows
    // no "end", although destroying the knob would add one.
    EXPECT_EQ (p.events, GetParam().expected);
}

// One and two drags of 0.1 from the start at 0.2, then the default value. The text is rounded to
// six decimals, which hides small float errors from the adding.
const auto v3 = valueEvent (0.3f);
const auto v4 = valueEvent (0.4f);
const auto reset = valueEvent (0.8f);

// A press or a middle click during a drag must not open a second gesture, so those cases have a
// single begin and end. The middle button resets even on a disabled slider, whereas left presses
// and drags are ignored there. In NextPressAfterDisabledRelease the second press carries on the
// gesture that the missed release left open, and the last release closes it.
INSTANTIATE_TEST_SUITE_P (
    KraGui,
    KraGuiDragLife,
    testing::Values (
        LifeCase { "PressDragRelease", { Step::LeftDown, Step::Drag, Step::Up }, { "begin", v3, "end" } },
        LifeCase { "RightButtonStartsNoDrag", { Step::RightDown, Step::Drag, Step::Up }, {} },
        LifeCase { "SecondPressKeepsGestureOpen", { Step::LeftDown, Step::Drag, Step::LeftDown, Step::Drag, Step::Up },
                   { "begin", v3, v4, "end" } },
        LifeCase { "MiddleResetsAndStartsNoDrag", { Step::MiddleDown, Step::Drag, Step::Up }, { "begin", reset, "end" } },
        LifeCase { "MiddleResetsOnDisabledSlider", { Step::Disable, Step::MiddleDown }, { "begin", reset, "end" } },
        LifeCase { "MiddleDuringDragIsNested", { Step::LeftDown, Step::Drag, Step::MiddleDown, Step::Up },
                   { "begin", v3, reset, "end" } },
        LifeCase { "DisabledIgnoresPressAndDrag", { Step::Disable, Step::LeftDown, Step::Drag, Step::Up }, {} },
        // A release on a disabled slider keeps the drag until the next press.
        LifeCase { "ReleaseWhileDisabledKeepsGesture",
                   { Step::LeftDown, Step::Drag, Step::Disable, Step::Up, Step::Enable, Step::Drag },
                   { "begin", v3, v4 } },
        LifeCase { "NextPressAfterDisabledRelease",
                   { Step::LeftDown, Step::Disable, Step::Up, Step::Enable, Step::LeftDown, Step::Up },
                   { "begin", "end" } }),
    [] (const auto& info) { return std::string (info.param.name); });

TEST (KraGuiDragLifeDestroyed, DestroyedMidDragClosesTheGesture)
{
    RecordedParameter p (RecordedParameter::continuous());
    juce::Component slider;
    slider.setSize (100, 100);

    {
        // The inner scope destroys the knob without a mouseUp, while the slider and the parameter
        // still exist. Its destructor has to send the missing "end".
        Knob knob (&slider, &p.parameter);
        knob.mouseDown (makeMouseEvent (slider, { 10, 10 }, left));
        knob.mouseDrag (makeMouseEvent (slider, { 35, 10 }, left));
    }

    EXPECT_EQ (p.events, (Events { "begin", valueEvent (0.1f), "end" }));
}

// Cases in which the click must be ignored have expected equal to start, and the test relies on
// that to tell them apart.
struct ToggleCase
{
    const char* name;
    float start;
    juce::ModifierKeys mods;
    bool enabled;
    float expected;
};

class KraGuiToggleListener : public testing::TestWithParam<ToggleCase>
{
};

TEST_P (KraGuiToggleListener, LeftReleaseTogglesAroundHalf)
{
    const auto& c = GetParam();
    RecordedParameter p (RecordedParameter::continuous());
    p.parameter.setValue (c.start);

    juce::Component button;
    button.setSize (40, 20);
    button.setEnabled (c.enabled);
    kra::ParameterToggleButtonListener listener (&button, &p.parameter);

    // The release position is not tested: outside still toggles.
    listener.mouseUp (makeMouseEvent (button, { 400, 400 }, c.mods));

    // Compared exactly, since a toggle goes all the way to 0 or 1 wherever it started.
    EXPECT_EQ (p.parameter.getValue(), c.expected);
    const auto changed = c.expected != c.start;
    const auto expected = changed ? Events { "begin", valueEvent (c.expected), "end" } : Events {};
    EXPECT_EQ (p.events, expected);
}

// A value up to and including 0.5 counts as off and goes to 1; anything above counts as on and
// goes to 0. So 0.5 turns on and 0.51 turns off.
INSTANTIATE_TEST_SUITE_P (
    KraGui,
    KraGuiToggleListener,
    testing::Values (ToggleCase { "OffToOn", 0.0f, left, true, 1.0f },
                     ToggleCase { "OnToOff", 1.0f, left, true, 0.0f },
                     ToggleCase { "ExactlyHalfTurnsOn", 0.5f, left, true, 1.0f },
                     ToggleCase { "AboveHalfTurnsOff", 0.51f, left, true, 0.0f },
                     ToggleCase { "RightButtonIgnored", 0.0f, right, true, 0.0f },
                     ToggleCase { "DisabledIgnored", 0.0f, left, false, 0.0f }),
    [] (const auto& info) { return std::string (info.param.name); });

// A parameter whose value is NaN (a host may write anything) moves from its
// default; no NaN may reach the host.
struct NanCase
{
    const char* name;
    bool wheel;
    float expected;
};

class KraGuiNanStart : public testing::TestWithParam<NanCase>
{
};

TEST_P (KraGuiNanStart, MovesFromTheDefault)
{
    const auto& c = GetParam();
    RecordedParameter p (RecordedParameter::continuous ({ 0.0f, 1.0f }, 0.4f));
    // NaN spreads through sums, so a step added to the current value would be NaN again. The
    // handlers have to replace it before they calculate.
    p.parameter.setValue (std::numeric_limits<float>::quiet_NaN());

    juce::Component slider;
    slider.setSize (100, 100);
    Knob knob (&slider, &p.parameter);

    if (c.wheel)
    {
        knob.mouseWheelMove (makeMouseEvent (slider, { 25, 25 }, 0), makeWheel (0.2f));
    }
    else
    {
        knob.mouseDown (makeMouseEvent (slider, { 10, 10 }, left));
        knob.mouseDrag (makeMouseEvent (slider, { 35, 10 }, left));
        knob.mouseUp (makeMouseEvent (slider, { 35, 10 }, left));
    }

    EXPECT_NEAR (p.parameter.getValue(), c.expected, 1e-6f);
    // Without a recorded value the loop below would check nothing and pass.
    ASSERT_FALSE (p.values.empty());

    for (const auto value : p.values)
        EXPECT_TRUE (std::isfinite (value));
}

// Both start from the default of 0.4: the wheel adds its step of 0.05, and the drag of 25 pixels
// adds 25 / 250 = 0.1.
INSTANTIATE_TEST_SUITE_P (KraGui,
                          KraGuiNanStart,
                          testing::Values (NanCase { "Wheel", true, 0.45f }, NanCase { "Drag", false, 0.5f }),
                          [] (const auto& info) { return std::string (info.param.name); });

struct ChoiceSetCase
{
    const char* name;
    juce::ModifierKeys mods;
    float start;
    Events expected;
};

class KraGuiChoiceSetListener : public testing::TestWithParam<ChoiceSetCase>
{
};

// The listener gets its click directly with the modifiers, so neither position nor the press and
// release sequence plays a part here.
TEST_P (KraGuiChoiceSetListener, LeftClickSetsTheChoiceInOneGesture)
{
    const auto& c = GetParam();
    // Four choices: index 2 is 2/3 normalised.
    RecordedParameter p (RecordedParameter::choice ({ "A", "B", "C", "D" }));
    p.parameter.setValue (c.start);

    juce::Component button;
    button.setSize (40, 20);
    kra::ChoiceSetListener listener (&button, &p.parameter, 2);

    listener.click (c.mods);

    EXPECT_EQ (p.events, c.expected);
}

// Ctrl does not stop a left click. Clicking the choice that is already set writes it again in a
// full gesture, as the listener does not compare with the current value first. Other buttons cause
// no events.
INSTANTIATE_TEST_SUITE_P (
    KraGui,
    KraGuiChoiceSetListener,
    testing::Values (ChoiceSetCase { "Left", left, 0.0f, { "begin", valueEvent (2.0f / 3.0f), "end" } },
                     ChoiceSetCase { "LeftWithCtrl", leftCtrl, 0.0f, { "begin", valueEvent (2.0f / 3.0f), "end" } },
                     ChoiceSetCase { "LeftOnTheChoiceWritesAgain", left, 2.0f / 3.0f,
                                     { "begin", valueEvent (2.0f / 3.0f), "end" } },
                     ChoiceSetCase { "RightIgnored", right, 0.0f, {} },
                     ChoiceSetCase { "MiddleIgnored", middle, 0.0f, {} }),
    [] (const auto& info) { return std::string (info.param.name); });

} // namespace
