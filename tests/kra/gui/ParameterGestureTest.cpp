/*
 * Tests how gestures and choice steps on a parameter turn into what the host sees. Each test puts
 * a handler on a parameter, calls it as a control would, and compares the recorded events or the
 * resulting value. The handler passes on the outermost begin and end and converts ranged values to
 * normalised ones; the choice gesture works through that handler and steps by whole values within
 * the range. Opening and closing the gesture is up to the caller, since neither setters nor steps
 * do it.
 */
#include "GuiTestSupport.h"

namespace
{
using namespace kra_gui_test;
using Events = std::vector<std::string>;

// Must format as RecordedParameter does, with the six decimals of std::to_string, because events
// are compared as text.
std::string valueEvent (float v)
{
    return "value " + std::to_string (v);
}

struct GestureCase
{
    const char* name;
    // "B" begin, "E" end, "S<x>" set normalised, "R<x>" set ranged, "D" default
    std::vector<std::string> actions;
    Events expected;
};

class KraGuiParameterHandler : public testing::TestWithParam<GestureCase>
{
};

TEST_P (KraGuiParameterHandler, OnlyOutermostGestureReachesHost)
{
    // Range 0..4, default 1 (normalised 0.25).
    RecordedParameter p (RecordedParameter::continuous ({ 0.0f, 4.0f }, 1.0f));
    kra::ParameterHandler handler (&p.parameter);

    for (const auto& a : GetParam().actions)
    {
        // The text after the letter is the number: "S0.5" gives 0.5. B, E and D carry none and
        // leave x at 0.
        const auto x = a.size() > 1 ? std::stof (a.substr (1)) : 0.0f;

        switch (a[0])
        {
            case 'B': handler.gestureBegin(); break;
            case 'E': handler.gestureEnd(); break;
            case 'S': handler.gestureSetValue (x); break;
            case 'R': handler.gestureSetRangedValue (x); break;
            case 'D': handler.gestureSetDefault(); break;
            default: FAIL() << a;
        }
    }

    EXPECT_EQ (p.events, GetParam().expected);
}

// Ranged values are divided by the span of 4: R3 gives 0.75, and R9 is limited to 4 and gives 1.
// The default of 1 arrives as 0.25. In the nested case the second B and the first E leave no
// event, and the write after that inner E still falls inside the gesture.
INSTANTIATE_TEST_SUITE_P (
    KraGui,
    KraGuiParameterHandler,
    testing::Values (
        GestureCase { "NestedPairIsOne", { "B", "B", "S0.5", "E", "S0.75", "E" },
                      { "begin", valueEvent (0.5f), valueEvent (0.75f), "end" } },
        GestureCase { "SequentialPairs", { "B", "E", "B", "E" }, { "begin", "end", "begin", "end" } },
        GestureCase { "RangedIsConvertedAndClamped", { "B", "R3", "R9", "E" },
                      { "begin", valueEvent (0.75f), valueEvent (1.0f), "end" } },
        GestureCase { "NormalisedIsNotClamped", { "B", "S1.5", "E" }, { "begin", valueEvent (1.5f), "end" } },
        GestureCase { "DefaultIsNormalised", { "B", "S0.9", "D", "E" },
                      { "begin", valueEvent (0.9f), valueEvent (0.25f), "end" } },
        GestureCase { "SettersOpenNoGesture", { "S0.5" }, { valueEvent (0.5f) } }),
    [] (const auto& info) { return std::string (info.param.name); });

// A null parameter is allowed: writes and gestures do nothing, and reads give 0 and the plain
// range 0 to 1 without interval or skew.
TEST (KraGuiParameterHandlerWithout, ReadsZeroAndIgnoresWrites)
{
    kra::ParameterHandler handler (nullptr);

    handler.gestureBegin();
    handler.gestureSetValue (0.5f);
    handler.gestureSetRangedValue (0.5f);
    handler.gestureSetDefault();
    handler.gestureEnd();

    EXPECT_EQ (handler.gestureGetValue(), 0.0f);
    EXPECT_EQ (handler.gestureGetRangedValue(), 0.0f);
    const auto range = handler.gestureGetRange();
    EXPECT_EQ (range.start, 0.0f);
    EXPECT_EQ (range.end, 1.0f);
    EXPECT_EQ (range.interval, 0.0f);
    EXPECT_EQ (range.skew, 1.0f);
}

struct ChoiceStepCase
{
    const char* name;
    juce::NormalisableRange<float> range;
    float start;
    int steps;
    float expected;
};

class KraGuiChoiceParameterGesture : public testing::TestWithParam<ChoiceStepCase>
{
};

TEST_P (KraGuiChoiceParameterGesture, StepsSnapsAndLimits)
{
    const auto& c = GetParam();
    RecordedParameter p (RecordedParameter::continuous (c.range, c.range.start));
    kra::ParameterHandler handler (&p.parameter);
    handler.gestureSetRangedValue (c.start);
    // Setting the start value was recorded too; clearing it leaves just the events of the step.
    p.events.clear();

    kra::ChoiceParameterGesture (handler).affectChoice (c.steps, true);

    EXPECT_FLOAT_EQ (handler.gestureGetRangedValue(), c.expected);
    // It writes once and leaves the gesture to the caller.
    EXPECT_EQ (p.events, Events { valueEvent (p.parameter.getValue()) });
}

// The first range snaps to whole numbers by its interval of 1. The second has no interval, so the
// whole values expected there must come from the step itself.
const juce::NormalisableRange<float> threeChoices { 0.0f, 2.0f, 1.0f };
const juce::NormalisableRange<float> voices { 1.0f, 16.0f };

// Targets are limited to the range: 0 plus 5 steps stops at 2. A start of 8.4 loses its fraction
// first, so one step up gives 9 and not 9.4.
INSTANTIATE_TEST_SUITE_P (
    KraGui,
    KraGuiChoiceParameterGesture,
    testing::Values (ChoiceStepCase { "UpFromMiddle", threeChoices, 1.0f, 1, 2.0f },
                     ChoiceStepCase { "UpAtLastStays", threeChoices, 2.0f, 1, 2.0f },
                     ChoiceStepCase { "DownAtFirstStays", threeChoices, 0.0f, -1, 0.0f },
                     ChoiceStepCase { "SeveralStepsLimit", threeChoices, 0.0f, 5, 2.0f },
                     ChoiceStepCase { "VoicesUp", voices, 8.0f, 1, 9.0f },
                     ChoiceStepCase { "VoicesDown", voices, 8.0f, -1, 7.0f },
                     ChoiceStepCase { "VoicesUpAtEnd", voices, 16.0f, 1, 16.0f },
                     ChoiceStepCase { "VoicesDownAtStart", voices, 1.0f, -1, 1.0f },
                     ChoiceStepCase { "BetweenWholesTruncates", voices, 8.4f, 1, 9.0f }),
    [] (const auto& info) { return std::string (info.param.name); });

// Every whole value steps to its neighbour, whatever the float round trip.
TEST (KraGuiChoiceParameterGestureSweep, EveryVoiceCountStepsByOne)
{
    RecordedParameter p (RecordedParameter::continuous (voices, 1.0f));
    kra::ParameterHandler handler (&p.parameter);

    // A count n is normalised to (n - 1) / 15 and may come back slightly below n. Plain truncation
    // would then turn 8 into 7, and a step up would end at 8 instead of 9. At the ends, 1 - 1
    // stays 1 and 16 + 1 stays 16.
    for (int n = 1; n <= 16; ++n)
    {
        for (int step : { -1, 1 })
        {
            handler.gestureSetRangedValue ((float) n);
            kra::ChoiceParameterGesture (handler).affectChoice (step, false);
            EXPECT_EQ (handler.gestureGetRangedValue(), (float) juce::jlimit (1, 16, n + step)) << n << " " << step;
        }
    }
}

// A NaN value steps from the default, never through an integer conversion
// of the NaN (which gives the lowest integer here and so the first choice).
TEST (KraGuiChoiceParameterGestureNan, StepsFromTheDefault)
{
    for (const auto steps : { -1, 1 })
    {
        RecordedParameter p (RecordedParameter::continuous (voices, 8.0f));
        // The default is 8, so the steps must end at 7 and 9. The NaN must leave no entry in
        // values, so that the one entry checked below is the value written by the step.
        p.parameter.setValue (std::numeric_limits<float>::quiet_NaN());
        kra::ParameterHandler handler (&p.parameter);

        kra::ChoiceParameterGesture (handler).affectChoice (steps, false);

        EXPECT_FLOAT_EQ (handler.gestureGetRangedValue(), 8.0f + (float) steps);
        ASSERT_EQ (p.values.size(), 1u);
        EXPECT_TRUE (std::isfinite (p.values.front()));
    }
}

} // namespace
