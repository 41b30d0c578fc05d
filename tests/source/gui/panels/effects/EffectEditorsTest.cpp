/*
 * Builds effect editors through the processor editor factory and checks their layout, the
 * parameter behind each control, their tooltips and their type labels. Children are addressed by
 * the order in which the editor adds them, so the expected bounds and the control table both
 * depend on that order. Two tests share the control table: one operates the controls in three
 * slots and watches which parameters are touched, the other reads the tooltips. The last test sets
 * a type value before the editor is built, then changes it while the editor is open.
 */
#include <gtest/gtest.h>

#include "gui/panels/ProcessorEditor.h"
#include "gui/panels/effects/DistortionEditor.h"
#include "gui/panels/effects/FilterEditor.h"
#include "support/ControlBindings.h"
#include "support/FakeComponentData.h"
#include "support/TooltipReader.h"

#include <cmath>
#include <limits>
#include <map>

namespace
{
using nrl::IEffectProcessor;
using Rect = juce::Rectangle<int>;
using Type = IEffectProcessor::Type;

/** A knob cell: the label over its bottom 30 pixels, the knob's visualizer
    the 80-pixel square centred above. */
std::vector<Rect> knobParts (Rect cell)
{
    // The order is visualizer, knob, label, as the editor adds them; the empty rectangle leaves
    // the knob's own bounds unchecked. The heights are fixed because the knob cells here start at
    // y 6 and are 110 high, which puts the label at 6 + 110 - 30 = 86. In a cell 101 wide the
    // spare 21 pixels halve to 10, so a cell at 218 has its visualizer at 228.
    return { { cell.getX() + (cell.getWidth() - 80) / 2, 6, 80, 80 }, {}, { cell.getX(), 86, cell.getWidth(), 30 } };
}

// Keeps the order of the groups and of the rectangles within them, because a position in the
// result is used as a child index.
std::vector<Rect> join (std::initializer_list<std::vector<Rect>> parts)
{
    std::vector<Rect> all;

    for (const auto& part : parts)
        all.insert (all.end(), part.begin(), part.end());

    return all;
}

/** Six buttons in three rows or four in two, 22 pixels high. */
std::vector<Rect> buttons (int rightWidth, std::initializer_list<int> rows)
{
    std::vector<Rect> all;

    for (const auto y : rows)
    {
        all.push_back ({ 112, y, 47, 22 });
        // The left button ends at 159 and a gap of 6 follows. A right width of 47 ends the pair at
        // 212, and 48 ends it at 213, so the right button takes up the extra pixel of the wider
        // middle cell.
        all.push_back ({ 165, y, rightWidth, 22 });
    }

    return all;
}

TEST (EffectEditors, ChildrenFillTheSlotAreaAtBothWidths)
{
    // The middle cell is 100 wide in an editor of 325 and 101 wide in one of 326.
    const Rect label (112, 86, 100, 30), wideLabel (112, 86, 101, 30);

    const struct
    {
        Type type;
        // Three cells with margins and gaps of 6 fill the width: 6 + 100 + 6 + 100 + 6 + 101 + 6 =
        // 325. At 326 the middle cell grows to 101 as well, which moves the last one from 218 to
        // 219. Two cells of 100 with a gap take 206 and are centred, so the first starts at 59 in
        // 325, rounded down from 59.5, and at 60 in 326.
        int width;
        std::vector<Rect> children; // in adding order; an empty one is not checked
    } cases[] = {
        { Type::Delay, 325, join ({ knobParts ({ 6, 6, 100, 110 }), knobParts ({ 112, 6, 100, 110 }), knobParts ({ 218, 6, 101, 110 }) }) },
        { Type::Diffuser, 326, join ({ knobParts ({ 6, 6, 100, 110 }), knobParts ({ 112, 6, 101, 110 }), knobParts ({ 219, 6, 101, 110 }) }) },
        { Type::Balance, 325, join ({ knobParts ({ 59, 6, 100, 110 }), knobParts ({ 165, 6, 100, 110 }) }) },
        { Type::Balance, 326, join ({ knobParts ({ 60, 6, 100, 110 }), knobParts ({ 166, 6, 100, 110 }) }) },
        { Type::Allpass, 325, join ({ { { 165, 6, 100, 110 } }, knobParts ({ 59, 6, 100, 110 }) }) },
        { Type::Distortion,
          325,
          join ({ buttons (47, { 6, 34, 62 }), { label }, knobParts ({ 6, 6, 100, 110 }), knobParts ({ 218, 6, 101, 110 }) }) },
        { Type::Distortion,
          326,
          join ({ buttons (48, { 6, 34, 62 }), { wideLabel }, knobParts ({ 6, 6, 100, 110 }), knobParts ({ 219, 6, 101, 110 }) }) },
        { Type::Filter, 325, join ({ buttons (47, { 21, 49 }), { label, { 218, 35, 101, 52 } }, knobParts ({ 6, 6, 100, 110 }) }) },
        { Type::Filter, 326, join ({ buttons (48, { 21, 49 }), { wideLabel, { 219, 35, 101, 52 } }, knobParts ({ 6, 6, 100, 110 }) }) },
    };

    nrltest::FakeComponentData data;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String ((int) c.type) + " at " + juce::String (c.width));
        // The second argument is the slot: the wider layout is checked in slot 2 and the narrower
        // in slot 0.
        auto editor = nrl::ProcessorEditor::ProcessorEditorFactory.at (c.type) (data, c.width == 326 ? 2 : 0);
        // A height of 122 is the 110 of a cell plus 6 above and below.
        editor->setSize (c.width, 122);
        // This has to stop the test on a mismatch, since the loop below indexes the children by
        // the table's size.
        ASSERT_EQ (editor->getNumChildComponents(), (int) c.children.size());

        for (std::size_t i = 0; i < c.children.size(); ++i)
        {
            if (! c.children[i].isEmpty())
            {
                EXPECT_EQ (editor->getChildComponent ((int) i)->getBounds(), c.children[i]) << i;
            }
        }
    }
}

/** A control of an effect editor: its child index, the identifier of its
    parameter before the slot index, and its help text (the type buttons
    say "clip" in lower case where the type label says "Clip"). */
struct EditorControl
{
    // Visualizers and labels count as children too. In a knob group the knob is the second of
    // three, which gives 1, 4 and 7 for three knobs; after six buttons and the type label the
    // first knob is child 8.
    int child;
    const char* parameter;
    const char* tooltip;
};

const struct
{
    Type type;
    std::vector<EditorControl> controls;
} editorControls[] = {
    { Type::Delay, { { 1, "DelayTime", "Delay Offset" }, { 4, "DelayFeedback", "Delay Feedback" }, { 7, "DelayMix", "Delay Mix" } } },
    { Type::Diffuser,
      { { 1, "DiffuserDelayTime", "Diffuser Offset" }, { 4, "DiffuserFeedback", "Diffuser Feedback" }, { 7, "DiffuserMix", "Diffuser Mix" } } },
    { Type::Balance, { { 1, "BalancePan", "Panning" }, { 4, "BalanceGain", "Gain" } } },
    { Type::Allpass, { { 0, "AllpassOrder", "Allpass Order" }, { 2, "AllpassCutoff", "Allpass Cutoff" } } },
    { Type::Distortion,
      { { 0, "DistortionType", "Bitcrush" },
        { 1, "DistortionType", "Sample and Hold" },
        { 2, "DistortionType", "Soft clip" },
        { 3, "DistortionType", "Hard clip" },
        { 4, "DistortionType", "Sine" },
        { 5, "DistortionType", "Rectify" },
        { 8, "DistortionAmount", "Distortion Amount" },
        { 11, "DistortionMix", "Distortion Mix" } } },
    { Type::Filter,
      { { 0, "FilterType", "Low Pass" },
        { 1, "FilterType", "High Pass" },
        { 2, "FilterType", "Band Pass" },
        { 3, "FilterType", "Band Stop" },
        { 5, "FilterOrder", "Filter Order" },
        { 7, "FilterCutoff", "Filter Cutoff" } } },
};

// Every control of every effect editor, in every slot, works on its own
// parameter and on no other; a type button sets its own choice.
TEST (EffectEditors, EachControlWorksOnItsOwnParameterInEachSlot)
{
    for (const auto& c : editorControls)
    {
        // Maps a child index to its parameter, so that the loop over the children can look up what
        // it meets.
        std::map<int, std::string> parameters;
        for (const auto& control : c.controls)
            parameters[control.child] = control.parameter;

        for (int slot = 0; slot < 3; ++slot)
        {
            SCOPED_TRACE (juce::String ((int) c.type) + " in slot " + juce::String (slot));
            // Data, host and editor are new for each slot, so no value or open popup carries over
            // from the slot before.
            nrltest::FakeComponentData data;
            nrltest::PenHost host;
            auto editor = nrl::ProcessorEditor::ProcessorEditorFactory.at (c.type) (data, slot);
            host.place (*editor, { 0, 0, 325, 122 });
            std::set<int> operated;

            for (int i = 0; i < editor->getNumChildComponents(); ++i)
            {
                auto& control = *editor->getChildComponent (i);
                if (! nrltest::isParameterControl (control))
                    continue;

                SCOPED_TRACE (i);
                // Starts recording just before the control is operated, so that what earlier
                // controls touched is not counted here.
                nrltest::ParameterTouches touches (data);
                nrltest::operate (host, control);
                // Closed before the next control is operated, so that no popup of this one is left
                // over it.
                host.closeAllPopups();
                operated.insert (i);

                const auto found = parameters.find (i);
                ASSERT_NE (found, parameters.end()) << "a control the table does not know";
                // The slot stands between the name and the suffix, as in DelayTime1_Effect for
                // slot 1.
                const auto id = found->second + std::to_string (slot) + "_Effect";
                // Comparing whole sets fails both when the control's own parameter is untouched
                // and when another one is touched as well.
                EXPECT_EQ (touches.touched, std::set<std::string> { id });

                if (dynamic_cast<nrl::ParameterSetterButton*> (&control) != nullptr)
                {
                    const auto buttons = c.type == Type::Distortion ? 6 : 4;
                    // The buttons come first among the children, so i is also the index of the
                    // choice. Choice i of n has the value i / (n - 1): the third distortion button
                    // gives 2 / 5 = 0.4 and the third filter button 2 / 3.
                    EXPECT_FLOAT_EQ (data.getParameter (juce::Identifier (id))->getValue(), (float) i / (float) (buttons - 1));
                }
            }

            // The loop above passes over children that are no parameter controls, so a table entry
            // that points at one of those would go unnoticed without this check.
            for (const auto& [index, id] : parameters)
                EXPECT_TRUE (operated.count (index) > 0) << index << " " << id << " is no control";
        }
    }
}

TEST (EffectEditors, TooltipsNameEachControl)
{
    for (const auto& c : editorControls)
    {
        SCOPED_TRACE ((int) c.type);
        nrltest::FakeComponentData data;
        nrltest::PenHost host;
        auto editor = nrl::ProcessorEditor::ProcessorEditorFactory.at (c.type) (data, 1);
        host.place (*editor, { 0, 0, 325, 122 });

        for (const auto& control : c.controls)
            EXPECT_EQ (nrltest::tooltipOver (host, data, *editor->getChildComponent (control.child)), control.tooltip) << control.child;
    }
}

TEST (EffectEditors, TypeLabelsNameTheSelectedTypeOrAnError)
{
    const auto nan = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        Type type;
        // The value written to the parameter, equal to the choice index over the count less one.
        // For the six distortion types 0.4 means 0.4 * 5 = 2, while 1.2 would be index 6 and -0.2
        // index -1, both outside the list. For the filter 0.6667 is slightly off 2 / 3 and must
        // still give the third type.
        float value;
        const char* text;
        int lit; // -1: no button
    } cases[] = {
        { Type::Distortion, 0.0f, "Bitcrush", 0 },
        { Type::Distortion, 0.2f, "Sample and Hold", 1 },
        { Type::Distortion, 0.4f, "Soft Clip", 2 },
        { Type::Distortion, 0.6f, "Hard Clip", 3 },
        { Type::Distortion, 0.8f, "Sine", 4 },
        { Type::Distortion, 1.0f, "Rectify", 5 },
        { Type::Distortion, 1.2f, "error", -1 },
        { Type::Distortion, -0.2f, "error", -1 },
        { Type::Distortion, nan, "error", -1 },
        { Type::Filter, 0.0f, "Low Pass", 0 },
        { Type::Filter, 1.0f / 3.0f, "High Pass", 1 },
        { Type::Filter, 0.6667f, "Band Pass", 2 },
        { Type::Filter, 1.0f, "Band Stop", 3 },
        { Type::Filter, 1.5f, "error", -1 },
        { Type::Filter, -1.0f, "error", -1 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String ((int) c.type) + " " + juce::String (c.value));
        nrltest::FakeComponentData data;
        const auto slot = 1;
        const auto id = c.type == Type::Distortion ? nrl::distortionTypeId (slot) : nrl::filterTypeId (slot);
        EXPECT_EQ (id.toString(), c.type == Type::Distortion ? "DistortionType1_Effect" : "FilterType1_Effect");

        // A value the parameter cannot hold only comes through the tree.
        if (c.lit >= 0)
            data.setParameter (id, c.value);
        else
            data.getParameterModel().setProperty (id, c.value, nullptr);

        // Built after the value is set, so the first label check covers what the editor shows on
        // opening rather than its response to a change.
        auto editor = nrl::ProcessorEditor::ProcessorEditorFactory.at (c.type) (data, slot);
        editor->setSize (325, 122);
        // The type label is added right after the buttons, so its index equals their number.
        auto* label = dynamic_cast<juce::Label*> (editor->getChildComponent (c.type == Type::Distortion ? 6 : 4));
        ASSERT_NE (label, nullptr);
        EXPECT_EQ (label->getText(), c.text);
        EXPECT_EQ (label->getJustificationType(), juce::Justification::centred);

        // A value that is no number lights no button either.
        if (c.lit >= 0 || std::isnan (c.value))
        {
            const auto buttonCount = c.type == Type::Distortion ? 6 : 4;

            // For a value that is no number, lit is -1 and equals no index, so each button must be
            // dark. The out-of-range numbers do not get here, and their buttons are left
            // unchecked.
            for (int i = 0; i < buttonCount; ++i)
                EXPECT_EQ (dynamic_cast<nrl::ParameterSetterButton*> (editor->getChildComponent (i))->isLit(), i == c.lit) << i;
        }

        // The label follows later changes too.
        data.setParameter (id, 0.0f);
        // In the error cases this also shows that the label recovers once a valid value arrives.
        EXPECT_EQ (label->getText(), c.type == Type::Distortion ? "Bitcrush" : "Low Pass");
    }
}

} // namespace
