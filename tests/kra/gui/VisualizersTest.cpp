/*
 * Follows a value from an audio parameter through a ValueTree to the component that paints it.
 * Recording subclasses of the slider and toggle visualizers store what they are asked to paint,
 * and paintOnce drives them without a window. Separate tests check the toggle's default colours by
 * pixel and count repaint requests. The last part steps a ParameterValuesModel by hand, where
 * timerCallback copies a changed parameter value into the tree and the tree change makes the
 * visualizer repaint.
 */
#include "GuiTestSupport.h"

#include <cmath>
#include <limits>

namespace
{
using namespace kra_gui_test;

const juce::Identifier valueProperty { "Param" };

// Draws nothing and keeps each value passed to paintValue, so a test can check both the value and
// the number of paints.
class RecordingSlider : public kra::SliderVisualizerBase
{
public:
    using SliderVisualizerBase::SliderVisualizerBase;
    void paintValue (juce::Graphics&, float v) override { painted.push_back (v); }
    std::vector<float> painted;
};

class RecordingToggle : public kra::ToggleButtonVisualizer
{
public:
    using ToggleButtonVisualizer::ToggleButtonVisualizer;
    void paintToggle (juce::Graphics&, bool on) override { painted.push_back (on); }
    std::vector<bool> painted;
};

void paintOnce (juce::Component& c)
{
    // Components that were never given a size are 0 by 0, and a juce::Image needs at least one
    // pixel each way to be valid, hence the lower bound of 1.
    juce::Image image (juce::Image::ARGB, std::max (1, c.getWidth()), std::max (1, c.getHeight()), true);
    juce::Graphics g (image);
    c.paint (g);
}

struct VisualizedValue
{
    const char* name;
    juce::var value; // void: the property is absent
    float asSlider;
    bool asToggle;
};

class KraGuiValueVisualizer : public testing::TestWithParam<VisualizedValue>
{
};

// Runs each value through two routes: present before the visualizers are built, and arriving after
// they were built on an empty tree. Both routes must paint the same result.
TEST_P (KraGuiValueVisualizer, PaintsTheValueReadAtConstructionAndAfterChange)
{
    const auto& c = GetParam();

    juce::ValueTree built ("Values");
    if (! c.value.isVoid())
        built.setProperty (valueProperty, c.value, nullptr);

    RecordingSlider slider (built, valueProperty);
    RecordingToggle toggle (built, valueProperty);
    paintOnce (slider);
    paintOnce (toggle);

    // The property added or changed later is followed.
    juce::ValueTree later ("Values");
    RecordingSlider laterSlider (later, valueProperty);
    RecordingToggle laterToggle (later, valueProperty);
    // None of the table's values is 0.5, so the step that follows is a real change in each case.
    // For Absent it also gives removeProperty something to remove.
    later.setProperty (valueProperty, 0.5, nullptr);
    if (! c.value.isVoid())
        later.setProperty (valueProperty, c.value, nullptr);
    else
        later.removeProperty (valueProperty, nullptr);
    paintOnce (laterSlider);
    paintOnce (laterToggle);

    // Comparing whole vectors also proves that each component painted exactly once.
    EXPECT_EQ (slider.painted, std::vector<float> { c.asSlider });
    EXPECT_EQ (toggle.painted, std::vector<bool> { c.asToggle });
    EXPECT_EQ (laterSlider.painted, std::vector<float> { c.asSlider });
    EXPECT_EQ (laterToggle.painted, std::vector<bool> { c.asToggle });
}

INSTANTIATE_TEST_SUITE_P (
    KraGui,
    KraGuiValueVisualizer,
    testing::Values (VisualizedValue { "Absent", juce::var(), 0.0f, false },
                     VisualizedValue { "Zero", 0.0, 0.0f, false },
                     VisualizedValue { "Fraction", 0.25, 0.25f, true },
                     VisualizedValue { "One", 1.0, 1.0f, true },
                     VisualizedValue { "BoolTrue", true, 1.0f, true },
                     VisualizedValue { "IntZero", 0, 0.0f, false }),
    [] (const auto& info) { return std::string (info.param.name); });

TEST (KraGuiValueVisualizerRepaint, RepaintsOnlyOnItsOwnProperty)
{
    juce::ValueTree tree ("Values");
    RecordingSlider slider (tree, valueProperty);
    // Sized before counting starts, so that the resize cannot add to the count.
    slider.setSize (10, 10);

    int repaints = 0;
    countRepaints (slider, repaints);

    tree.setProperty ("Other", 1.0, nullptr);
    EXPECT_EQ (repaints, 0);
    tree.setProperty (valueProperty, 0.5, nullptr);
    EXPECT_EQ (repaints, 1);
    // Writing 0.5 over 0.5 is no change to a ValueTree, so no second repaint is requested.
    tree.setProperty (valueProperty, 0.5, nullptr);
    EXPECT_EQ (repaints, 1);
}

struct ToggleLook
{
    const char* name;
    juce::var value;
    juce::uint32 fill;
};

class KraGuiToggleDefaultLook : public testing::TestWithParam<ToggleLook>
{
};

TEST_P (KraGuiToggleDefaultLook, FillsInTheOnOrOffColour)
{
    juce::ValueTree tree ("Values");
    if (! GetParam().value.isVoid())
        tree.setProperty (valueProperty, GetParam().value, nullptr);

    kra::ToggleButtonVisualizer toggle (tree, valueProperty);
    toggle.setSize (60, 20);

    // Starts fully transparent, which is what lets the corner check below tell untouched pixels
    // from filled ones.
    juce::Image image (juce::Image::ARGB, 60, 20, true);
    {
        // The inner scope ends the Graphics context, and with it any drawing it still holds,
        // before pixels are read.
        juce::Graphics g (image);
        toggle.paint (g);
    }

    // Left of the centred text, inside the rounded corners.
    EXPECT_EQ (image.getPixelAt (4, 10).getARGB(), GetParam().fill);
    // The corner itself lies outside the rounded rectangle.
    EXPECT_EQ (image.getPixelAt (0, 0).getAlpha(), 0);
}

INSTANTIATE_TEST_SUITE_P (
    KraGui,
    KraGuiToggleDefaultLook,
    testing::Values (ToggleLook { "Void", juce::var(), 0xff642a2e },
                     ToggleLook { "Zero", 0.0, 0xff642a2e },
                     ToggleLook { "False", false, 0xff642a2e },
                     ToggleLook { "One", 1.0, 0xffaf4b51 },
                     ToggleLook { "True", true, 0xffaf4b51 }),
    [] (const auto& info) { return std::string (info.param.name); });

// A model over one parameter with a chosen initial "last written" value.
class TestValuesModel : public kra::ParameterValuesModel
{
public:
    TestValuesModel (juce::RangedAudioParameter& parameter, float initialLast)
        : ParameterValuesModel (juce::ValueTree ("ParameterValuesModel"))
    {
        addEntry (&parameter, initialLast);
    }
};

struct ValuesCase
{
    const char* name;
    // The value the model takes as already written to the tree. A tick writes only when the
    // parameter differs from it.
    float initialLast;
    std::vector<float> valuesBeforeTick;
    bool expectWrite;
};

class KraGuiParameterValuesModel : public testing::TestWithParam<ValuesCase>
{
};

// Compares the tree after one tick with either the parameter's current value or the untouched
// sentinel. The sentinel is set after the model is built and before the tick, and -7 lies outside
// the normalised range, so it cannot be mistaken for a written value.
TEST_P (KraGuiParameterValuesModel, WritesOnlyChangedValues)
{
    const auto& c = GetParam();
    RecordedParameter p (RecordedParameter::continuous());
    p.parameter.setValue (0.0f);

    TestValuesModel model (p.parameter, c.initialLast);
    auto tree = model.getValueTree();
    const juce::Identifier id (p.parameter.getParameterID());

    // A sentinel shows whether the tick wrote at all.
    tree.setProperty (id, -7.0, nullptr);

    for (auto v : c.valuesBeforeTick)
        p.parameter.setValue (v);

    model.timerCallback();

    const auto written = (double) tree[id];
    const auto expected = c.expectWrite ? (double) p.parameter.getValue() : -7.0;

    // NaN is unequal even to itself, so EXPECT_EQ could not confirm it.
    if (std::isnan (expected))
        EXPECT_TRUE (std::isnan (written));
    else
        EXPECT_EQ (written, expected);
}

constexpr auto nan = std::numeric_limits<float>::quiet_NaN();

// Only the value present at the tick matters: 0.6 followed by 0.0 equals the last written 0.0 and
// is skipped, while 0.3 followed by 0.6 writes 0.6. A last value of NaN or -1 differs from 0,
// which forces the first write.
INSTANTIATE_TEST_SUITE_P (
    KraGui,
    KraGuiParameterValuesModel,
    testing::Values (ValuesCase { "NaNLastWritesEvenAtZero", nan, {}, true },
                     ValuesCase { "OutOfRangeLastWritesAtZero", -1.0f, {}, true },
                     ValuesCase { "UnchangedIsNotWritten", 0.0f, {}, false },
                     ValuesCase { "SetTwiceToSameValueIsNotWritten", 0.0f, { 0.0f, 0.0f }, false },
                     ValuesCase { "ChangedAndBackIsNotWritten", 0.0f, { 0.6f, 0.0f }, false },
                     ValuesCase { "ChangedIsWritten", 0.0f, { 0.3f, 0.6f }, true },
                     // The parameter keeps its last finite value.
                     ValuesCase { "NaNValueLeavesTheValue", 0.0f, { nan }, false }),
    [] (const auto& info) { return std::string (info.param.name); });

TEST (KraGuiParameterValuesModelTimer, TimerTicksRepaintVisualizersOnChangeOnly)
{
    RecordedParameter p (RecordedParameter::continuous());
    p.parameter.setValue (0.25f);

    // Starting from -1 makes the first tick write 0.25. The other four ticks of that round find
    // nothing new, so five ticks give one repaint.
    TestValuesModel model (p.parameter, -1.0f);
    RecordingSlider slider (model.getValueTree(), juce::Identifier (p.parameter.getParameterID()));
    slider.setSize (10, 10);
    int repaints = 0;
    countRepaints (slider, repaints);

    // Ticks stepped by hand, as the 16 ms timer would give them.
    const auto ticks = [&model] {
        for (int tick = 0; tick < 5; ++tick)
            model.timerCallback();
    };

    ticks();
    EXPECT_EQ (repaints, 1);

    p.parameter.setValue (0.75f);
    ticks();
    EXPECT_EQ (repaints, 2);

    paintOnce (slider);
    EXPECT_EQ (slider.painted, std::vector<float> { 0.75f });
}

} // namespace
