/*
 * Tests the chain from a choice parameter to its buttons. A request flag set on a child of a
 * ValueTree is turned by SelectionModel into a single Selected flag, which listeners hear about.
 * ChoiceParameterModel describes the parameter as such a tree and polls its value, and
 * ParameterSync joins the selection to the parameter in both directions. ChoiceSelector lays out
 * and paints one button per choice. The tests drive these parts through tree properties, hand-made
 * timer ticks or the real message loop, and compare recorded events, flags, bounds and pixels.
 */
#include "GuiTestSupport.h"

#include "orv/TestFolder.h"

#include <limits>

namespace
{
using namespace kra_gui_test;
using Events = std::vector<std::string>;
using kra::ChoiceParameterModel;
using kra::SelectionModel;

std::string valueEvent (float v)
{
    // std::to_string writes six decimals, so events compare as equal when their values differ by
    // less than the text can show.
    return "value " + std::to_string (v);
}

juce::ValueTree makeChoices (int count)
{
    juce::ValueTree root ("Choices");
    for (int i = 0; i < count; ++i)
        root.appendChild (juce::ValueTree ("Choice"), nullptr);
    return root;
}

std::vector<bool> selectedFlags (const juce::ValueTree& root)
{
    std::vector<bool> flags;
    // A child on which Selected was never set gives an empty var, which converts to false, so
    // fresh choices count as not selected.
    for (const auto& child : root)
        flags.push_back ((bool) child[SelectionModel::Selected]);
    return flags;
}

class ReportedSelections : public kra::SelectionModelListener
{
public:
    explicit ReportedSelections (juce::ValueTree root)
        : SelectionModelListener (root), tree (root) {}

    void onSelectedTreeChanged (juce::ValueTree selected) override
    {
        reported.push_back (tree.indexOf (selected));
    }

    // A ValueTree is a handle to shared data, so this copy refers to the live tree and indexOf
    // finds the reported child in it.
    juce::ValueTree tree;
    std::vector<int> reported;
};

// requests lists the child indices asked for in turn, selected the flags at the end, and reported
// the indices the listener must hear of, in order.
struct SelectionCase
{
    const char* name;
    std::vector<int> requests;
    std::vector<bool> selected;
    std::vector<int> reported;
};

class KraGuiSelectionModel : public testing::TestWithParam<SelectionCase>
{
};

TEST_P (KraGuiSelectionModel, RequestsBecomeSingleSelection)
{
    auto root = makeChoices (3);
    SelectionModel model (root);
    ReportedSelections listener (root);

    // setProperty notifies listeners when the value changes. The second request in { 1, 1 }
    // therefore gets through just because the model has set the flag back to false after the
    // first.
    for (auto index : GetParam().requests)
        root.getChild (index).setProperty (SelectionModel::RequestSelection, true, nullptr);

    EXPECT_EQ (selectedFlags (root), GetParam().selected);
    EXPECT_EQ (listener.reported, GetParam().reported);

    for (const auto& child : root)
        EXPECT_FALSE ((bool) child[SelectionModel::RequestSelection]);
}

INSTANTIATE_TEST_SUITE_P (
    KraGui,
    KraGuiSelectionModel,
    testing::Values (SelectionCase { "None", {}, { false, false, false }, {} },
                     SelectionCase { "One", { 1 }, { false, true, false }, { 1 } },
                     SelectionCase { "SecondReplacesFirst", { 0, 2 }, { false, false, true }, { 0, 2 } },
                     SelectionCase { "SameAgainIsReportedAgain", { 1, 1 }, { false, true, false }, { 1, 1 } },
                     SelectionCase { "BackAndForth", { 0, 2, 0 }, { true, false, false }, { 0, 2, 0 } }),
    [] (const auto& info) { return std::string (info.param.name); });

// What the tree holds when a listener hears of a new selection: the request
// is already reset and the previous selection already cleared.
class StateAtReport : public kra::SelectionModelListener
{
public:
    explicit StateAtReport (juce::ValueTree rootToWatch) : SelectionModelListener (rootToWatch), root (rootToWatch) {}

    void onSelectedTreeChanged (juce::ValueTree selected) override
    {
        stillRequested.push_back ((bool) selected[SelectionModel::RequestSelection]);
        // The flags are copied inside the callback. Reading them after the requests would show the
        // final state and say nothing about the order of the writes.
        flags.push_back (selectedFlags (root));
    }

    juce::ValueTree root;
    std::vector<bool> stillRequested;
    std::vector<std::vector<bool>> flags;
};

TEST (KraGuiSelectionModelWrites, ResetsRequestThenClearsOldThenSetsNew)
{
    auto root = makeChoices (3);
    SelectionModel model (root);
    StateAtReport state (root);

    root.getChild (0).setProperty (SelectionModel::RequestSelection, true, nullptr);
    root.getChild (2).setProperty (SelectionModel::RequestSelection, true, nullptr);

    EXPECT_EQ (state.stillRequested, (std::vector<bool> { false, false }));
    // At the second report child 0 is already cleared, so a listener does not see two choices
    // selected at once.
    EXPECT_EQ (state.flags, (std::vector<std::vector<bool>> { { true, false, false }, { false, false, true } }));
}

TEST (KraGuiSelectionModelListener, ClearingIsNotReported)
{
    auto root = makeChoices (2);
    // No SelectionModel here: the test writes Selected itself, to see what the listener makes of
    // the bare property.
    ReportedSelections listener (root);

    root.getChild (0).setProperty (SelectionModel::Selected, true, nullptr);
    root.getChild (0).setProperty (SelectionModel::Selected, false, nullptr);
    // Child 1 had no such property, so writing false still counts as a change of the tree. The
    // listener must judge by the value and stay silent.
    root.getChild (1).setProperty (SelectionModel::Selected, false, nullptr);

    EXPECT_EQ (listener.reported, std::vector<int> { 0 });
}

// A selector with chosen gap and margin that records its buttons' paints.
class TestSelector : public kra::ChoiceSelector
{
public:
    TestSelector (juce::RangedAudioParameter* parameter, int gapToUse, int marginToUse)
        : ChoiceSelector (parameter)
    {
        // The base constructor has already run at this point, so the two values take effect at the
        // next layout. The tests call setBounds after construction for that reason.
        gap = gapToUse;
        margin = marginToUse;
    }

    void paintSelectorButton (juce::Graphics&, juce::Rectangle<float> area, const juce::String& text,
                              bool isMouseOver, bool isSelected) override
    {
        // Records the call in place of drawing, for example "Low selected 0 0 60 30". The area is
        // in the button's own coordinates, so it starts at 0 0 for the lower buttons too.
        painted.push_back (text.toStdString() + (isMouseOver ? " over" : "") + (isSelected ? " selected" : "")
                           + " " + area.toString().toStdString());
    }

    std::vector<std::string> painted;
};

// A selector over a tree of choices, without a parameter.
class TreeSelector : public kra::ChoiceSelector
{
public:
    TreeSelector (juce::ValueTree choices, int gapToUse, int marginToUse)
    {
        gap = gapToUse;
        margin = marginToUse;
        buildButtonComponents (choices);
    }
};

// bounds places the selector in its parent, while expected is relative to the selector. A selector
// at 10, 10 with a margin of 6 thus has its first button at 6, 6.
struct LayoutCase
{
    const char* name;
    int choices;
    juce::Rectangle<int> bounds;
    int gap;
    int margin;
    std::vector<juce::Rectangle<int>> expected;
};

class KraGuiChoiceSelectorLayout : public testing::TestWithParam<LayoutCase>
{
};

TEST_P (KraGuiChoiceSelectorLayout, StacksButtonsWithGapsInsideMargin)
{
    const auto& c = GetParam();
    auto choices = makeChoices (c.choices);
    juce::StringArray texts;
    for (int i = 0; i < c.choices; ++i)
    {
        texts.add ("Choice " + juce::String (i));
        choices.getChild (i).setProperty (ChoiceParameterModel::Choice::Text, texts[i], nullptr);
    }

    TreeSelector selector (choices, c.gap, c.margin);
    selector.setBounds (c.bounds);

    // An ASSERT, because the loop indexes expected by child number and would run past its end if
    // there were too many buttons.
    ASSERT_EQ (selector.getNumChildComponents(), (int) c.expected.size());
    for (int i = 0; i < selector.getNumChildComponents(); ++i)
    {
        EXPECT_EQ (selector.getChildComponent (i)->getBounds(), c.expected[(size_t) i]) << i;
        EXPECT_EQ (selector.getChildComponent (i)->getName(), texts[i]);
    }
}

// The gaps come off the height first and the rest is divided with rounding down. ThreeWithGap: 100
// - 2 * 6 = 88, 88 / 3 = 29, so the tops are 0, 35 and 70 and one pixel stays free. GapAndMargin:
// 100 - 12 = 88 inside the margin, (88 - 6) / 2 = 41, second top 6 + 41 + 6 = 53. Where nothing is
// left, sizes stop at 0, and in GapsLargerThanArea the third top stops at the bottom edge, 10, not
// at 12.
INSTANTIATE_TEST_SUITE_P (
    KraGui,
    KraGuiChoiceSelectorLayout,
    testing::Values (
        LayoutCase { "ThreeWithGap", 3, { 0, 0, 80, 100 }, 6, 0, { { 0, 0, 80, 29 }, { 0, 35, 80, 29 }, { 0, 70, 80, 29 } } },
        LayoutCase { "SingleFillsInsideMargin", 1, { 0, 0, 100, 50 }, 6, 6, { { 6, 6, 88, 38 } } },
        LayoutCase { "GapAndMargin", 2, { 10, 10, 60, 100 }, 6, 6, { { 6, 6, 48, 41 }, { 6, 53, 48, 41 } } },
        LayoutCase { "MarginLargerThanBounds", 2, { 0, 0, 10, 10 }, 0, 8, { { 8, 8, 0, 0 }, { 8, 8, 0, 0 } } },
        LayoutCase { "GapsLargerThanArea", 3, { 0, 0, 40, 10 }, 6, 0, { { 0, 0, 40, 0 }, { 0, 6, 40, 0 }, { 0, 10, 40, 0 } } }),
    [] (const auto& info) { return std::string (info.param.name); });

// A three-choice parameter at index 1 with its selector.
class KraGuiChoiceSelectorSync : public testing::Test
{
protected:
    juce::ValueTree choiceOf (int index)
    {
        return tree.getChild (index);
    }

    /** One tick of the model's poll, stepped by hand. */
    void runTicks()
    {
        model.timerCallback();
    }

    // The order of these members matters: they are initialised from top to bottom, and each of the
    // later ones uses an earlier one. Destruction runs the other way, so the parameter outlives
    // the model and the sync.
    RecordedParameter p { RecordedParameter::choice ({ "Low", "Mid", "High" }, 1) };
    ChoiceParameterModel model { &p.parameter };
    juce::ValueTree tree = model.getValueTree();
    ChoiceParameterModel::ParameterSync sync { tree, &p.parameter };
};

TEST_F (KraGuiChoiceSelectorSync, TreeDescribesTheChoices)
{
    EXPECT_EQ (tree.getType().toString(), "ChoiceParameterModel");
    EXPECT_EQ (tree[ChoiceParameterModel::Name].toString(), "Choice");
    EXPECT_EQ (tree[ChoiceParameterModel::ParameterId].toString(), "Choice");
    ASSERT_EQ (tree.getNumChildren(), 3);

    const juce::StringArray texts { "Low", "Mid", "High" };
    for (int j = 0; j < 3; ++j)
    {
        EXPECT_EQ (tree.getChild (j).getType().toString(), "Choice");
        EXPECT_EQ ((int) tree.getChild (j)[ChoiceParameterModel::Choice::Index], j);
        EXPECT_EQ (tree.getChild (j)[ChoiceParameterModel::Choice::Text].toString(), texts[j]);
    }

    // The current choice is selected before anything else listens.
    EXPECT_EQ (selectedFlags (tree), (std::vector<bool> { false, true, false }));
    // Selecting the current choice while the fixture is built must not write to the parameter.
    EXPECT_TRUE (p.events.empty());
}

TEST_F (KraGuiChoiceSelectorSync, ClickWritesParameterInOneGesture)
{
    // The request flag stands in for the click. Index 2 of three choices is 2 / 2 = 1.0
    // normalised.
    choiceOf (2).setProperty (SelectionModel::RequestSelection, true, nullptr);

    EXPECT_EQ (p.parameter.getValue(), 1.0f);
    EXPECT_EQ (p.events, (Events { "begin", valueEvent (1.0f), "end" }));
    EXPECT_EQ (selectedFlags (tree), (std::vector<bool> { false, false, true }));
}

TEST_F (KraGuiChoiceSelectorSync, HostChangeMovesSelectionWithinATick)
{
    // Plays the part of the host: the parameter changes without a gesture, and the tree learns of
    // it at the next tick.
    p.parameter.setValue (0.0f);
    runTicks();

    EXPECT_EQ (selectedFlags (tree), (std::vector<bool> { true, false, false }));
    // The selection writes the same value back, inside a gesture.
    EXPECT_EQ (p.events, (Events { "begin", valueEvent (0.0f), "end" }));

    // Nothing moves while the value stays.
    runTicks();
    EXPECT_EQ (p.events.size(), 3u);
}

TEST_F (KraGuiChoiceSelectorSync, ValueNamingNoChoiceKeepsSelection)
{
    // NaN maps to no index. The model must then leave the selection alone and write nothing back.
    p.parameter.setValue (std::numeric_limits<float>::quiet_NaN());
    runTicks();

    EXPECT_EQ (selectedFlags (tree), (std::vector<bool> { false, true, false }));
    EXPECT_TRUE (p.events.empty());
}

TEST (KraGuiChoiceSelectorSelector, ButtonsShowTextAndFollowSelection)
{
    RecordedParameter p (RecordedParameter::choice ({ "Low", "Mid", "High" }, 0));
    TestSelector selector (&p.parameter, 0, 0);
    selector.setBounds (0, 0, 60, 90);

    // Paints the buttons by hand in child order. The record is cleared first, so the result holds
    // just this round and can be compared as a whole.
    auto paintButtons = [&] {
        selector.painted.clear();
        juce::Image image (juce::Image::ARGB, 60, 90, true);
        juce::Graphics g (image);
        for (auto* button : selector.getChildren())
            button->paint (g);
        return selector.painted;
    };

    EXPECT_EQ (paintButtons(), (std::vector<std::string> { "Low selected 0 0 60 30", "Mid 0 0 60 30", "High 0 0 60 30" }));

    // The selector's own model polls the parameter.
    p.parameter.setValue (1.0f);
    const std::vector<std::string> followed { "Low 0 0 60 30", "Mid 0 0 60 30", "High selected 0 0 60 30" };
    // Here the real timer does the polling, so the message loop has to run. The wait ends as soon
    // as the buttons match and gives up after 10000 ms.
    EXPECT_TRUE (orvtest::pumpUntil ([&] { return paintButtons() == followed; }, 10000));
}

TEST (KraGuiChoiceSelectorSelector, ContinuousParameterGivesNoButtons)
{
    RecordedParameter p (RecordedParameter::continuous());
    TestSelector selector (&p.parameter, 0, 0);
    selector.setBounds (0, 0, 60, 90);

    EXPECT_EQ (selector.getNumChildComponents(), 0);
    // Gives timers a chance to fire, so that a write to the parameter from a poll would be
    // recorded before the check.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (40);
    EXPECT_TRUE (p.events.empty());
}

struct ButtonLook
{
    const char* name;
    bool over;
    bool selected;
    juce::uint32 fill;
};

class KraGuiChoiceSelectorLook : public testing::TestWithParam<ButtonLook>
{
};

TEST_P (KraGuiChoiceSelectorLook, HoverWinsOverSelected)
{
    RecordedParameter p (RecordedParameter::choice ({ "A", "B" }));
    // The plain class and not TestSelector, whose override records calls and draws nothing.
    kra::ChoiceSelector selector (&p.parameter);

    // The image starts out transparent, so a pixel with alpha 0 is one the button did not paint.
    juce::Image image (juce::Image::ARGB, 60, 20, true);
    {
        juce::Graphics g (image);
        selector.paintSelectorButton (g, { 0, 0, 60, 20 }, "", GetParam().over, GetParam().selected);
    }

    EXPECT_EQ (image.getPixelAt (30, 10).getARGB(), GetParam().fill);
    // The corner stays clear although the area covers the whole image, so the shape does not fill
    // its rectangle.
    EXPECT_EQ (image.getPixelAt (0, 0).getAlpha(), 0);
}

INSTANTIATE_TEST_SUITE_P (
    KraGui,
    KraGuiChoiceSelectorLook,
    testing::Values (ButtonLook { "Plain", false, false, 0xffaf4b51 },
                     ButtonLook { "Selected", false, true, 0xff7d3539 },
                     ButtonLook { "Over", true, false, 0xff913e43 },
                     ButtonLook { "OverAndSelected", true, true, 0xff913e43 }),
    [] (const auto& info) { return std::string (info.param.name); });

} // namespace
