/*
 * Builds a tree view over preset folders on disk or hand-made trees and checks the rows it
 * creates, where it puts them and what they hear. A test view makes one logging row per node, and
 * the rows write clicks back into the tree as properties, so selection and openness reach them
 * only through the tree. Tables of cases cover layout and total height; the remaining tests change
 * the tree, click, press keys or look at painted pixels. Rows are found by node type, which
 * therefore has to be unique in the trees where they are looked up.
 */
#include <gtest/gtest.h>

#include <orv_ui/orv_ui.h>

#include "kra/gui/GuiTestSupport.h"
#include "orv/PresetFolders.h"
#include "support/Snapshots.h"

#include <map>

namespace
{
using orv::DirectoryModel;
using orv::SelectionModel;

// Both colours are opaque, so a pixel with zero alpha in a snapshot is one that no row has
// painted.
const juce::Colour rowColour { 0xff2a3440 };
const juce::Colour selectedColour { 0xffe0a030 };

/** A row as a preset browser would make it: a click in a folder's left
    square opens or closes it, any other click asks for the selection; it
    paints its selection and a folder's openness. Its log names what the
    item listener told it, and a shared count tells how many rows live. */
class Row : public juce::Component,
            public orv::TreeViewItemListener
{
public:
    // The listener is started in this body, not in the base constructor: it reports the node's
    // present state through virtual calls, which reach the overrides and the log only once the
    // base and the members are built.
    Row (juce::ValueTree nodeToUse, std::shared_ptr<int> liveToUse)
        : orv::TreeViewItemListener (nodeToUse), node (nodeToUse), live (std::move (liveToUse))
    {
        ++*live;
        setName (node.getType().toString());
        initTreeViewItemListener();
    }

    ~Row() override { --*live; }

    void onItemSelectedChanged (bool value) override
    {
        selected = value;
        log += value ? "selected " : "deselected ";
        repaint();
    }

    void onItemIsDirOpenChanged (bool value) override
    {
        log += value ? "opened " : "closed ";
        repaint();
    }

    // In a row 20 high, x from 0 to 19 toggles a folder, and anything further right asks for the
    // selection. A file has no square, so a click anywhere on it asks. The row leaves its own flag
    // alone; that changes when the tree reports the selection back.
    void mouseUp (const juce::MouseEvent& event) override
    {
        if (DirectoryModel::IsFolder (node) && event.x < getHeight())
            DirectoryModel::ToggleIsDirOpen (node);
        else
            node.setProperty (SelectionModel::RequestSelectionKey, true, nullptr);
    }

    void paint (juce::Graphics& g) override
    {
        g.fillAll (selected ? selectedColour : rowColour);
        g.setColour (selected ? rowColour : juce::Colours::white);
        const auto square = getLocalBounds().removeFromLeft (getHeight()).toFloat().reduced (6.0f);

        if (DirectoryModel::IsFolder (node))
        {
            juce::Path triangle;
            // The triangle points down for an open folder. For a closed one it is turned a quarter
            // anticlockwise about the square's centre, so that it points right.
            triangle.addTriangle (square.getTopLeft(), square.getTopRight(), square.getBottomLeft().withX (square.getCentreX()));

            if (! DirectoryModel::IsDirOpen (node))
                triangle.applyTransform (juce::AffineTransform::rotation (-juce::MathConstants<float>::halfPi,
                                                                          square.getCentreX(), square.getCentreY()));
            g.fillPath (triangle);
        }

        g.drawText (node.getProperty (orv::NameUpdateHandler::Key).toString(),
                    getLocalBounds().withTrimmedLeft (getHeight()), juce::Justification::centredLeft);
    }

    juce::ValueTree node;
    std::string log;
    bool selected = false;

private:
    // Shared, since the view's rows outlive the members of a derived view.
    std::shared_ptr<int> live;
};

/** Makes a Row for every node except those of the types it is told to
    leave without an item. */
class View : public orv::TreeView
{
public:
    explicit View (juce::ValueTree tree, std::vector<juce::String> withoutItemToUse = {})
        : withoutItem (std::move (withoutItemToUse))
    {
        // Rows are made during this call, so it has to come after both members are ready. Since it
        // runs in a constructor, a class derived from View would not have its own
        // createTreeViewItem used here.
        setValueTree (tree);
    }

    std::unique_ptr<juce::Component> createTreeViewItem (juce::ValueTree node) override
    {
        if (std::find (withoutItem.begin(), withoutItem.end(), node.getType().toString()) != withoutItem.end())
            return {};

        return std::make_unique<Row> (node, live);
    }

    // Takes the first child whose name matches, so with repeated types it finds only one of them;
    // null means that there is no such row.
    Row* row (const juce::String& type) const
    {
        for (auto* child : getChildren())
            if (child->getName() == type)
                return dynamic_cast<Row*> (child);

        return nullptr;
    }

    juce::Rectangle<int> bounds (const juce::String& type) const
    {
        auto* item = row (type);
        // A missing row gives negative numbers, so it can't be mistaken for a hidden one, whose
        // bounds are all zero.
        return item != nullptr ? item->getBounds() : juce::Rectangle<int> { -1, -1, -1, -1 };
    }

    /** The rows' types in child-component order. */
    std::string rowOrder() const
    {
        std::string text;

        for (auto* child : getChildren())
            text += child->getName().toStdString() + " ";

        return text;
    }

    // Counts Row objects, not children of the view, so a row taken out of the view but not
    // destroyed would still show up here.
    int liveRows() const { return *live; }

private:
    std::shared_ptr<int> live = std::make_shared<int> (0);
    std::vector<juce::String> withoutItem;
};

// system[A[B[c]], user]: one entry per folder, so the order is fixed.
const std::initializer_list<const char*> chain { "system/A/B/c.nimbrel" };

using Bounds = juce::Rectangle<int>;
// A row inside a closed folder keeps its component and gets these all-zero bounds. That is
// stricter than being empty: a row squeezed to no width still has a position and a height.
const Bounds hidden {};

struct LayoutCase
{
    const char* name;
    std::vector<std::string> open;
    int width;
    bool rootVisible;
    // Only the rows listed are checked, so a case may leave out those that don't matter to it.
    std::map<juce::String, Bounds> expected;
};

void PrintTo (const LayoutCase& c, std::ostream* os) { *os << c.name; }

// Each row is 20 high with a margin of 2 below it, and each level indents by 15. With everything
// open and the root hidden, c.nimbrel is the third row at level two: y = 2 * 22 = 44, x = 2 * 15 =
// 30, width = 200 - 30 = 170. A visible root pushes everything one row down and one level in, to
// 45, 66, 155. In a view 10 wide the indent stops at the right edge, leaving width 0.
const LayoutCase layoutCases[] = {
    { "ClosedFoldersHideEverythingBelow", { "system" }, 200, false,
      { { "system", hidden }, { "A", { 0, 0, 200, 20 } }, { "B", hidden }, { "c.nimbrel", hidden },
        { "user", { 0, 22, 200, 20 } } } },
    { "AClosedFolderInsideAnOpenOneHidesItsOwn", { "system", "A" }, 200, false,
      { { "system", hidden }, { "A", { 0, 0, 200, 20 } }, { "B", { 15, 22, 185, 20 } }, { "c.nimbrel", hidden },
        { "user", { 0, 44, 200, 20 } } } },
    { "OpenFoldersIndentByLevel", { "system", "A", "B" }, 200, false,
      { { "system", hidden }, { "A", { 0, 0, 200, 20 } }, { "B", { 15, 22, 185, 20 } }, { "c.nimbrel", { 30, 44, 170, 20 } },
        { "user", { 0, 66, 200, 20 } } } },
    { "TheHiddenRootsChildrenShowEvenWhenItIsClosed", { "A" }, 200, false,
      { { "system", hidden }, { "A", { 0, 0, 200, 20 } }, { "B", { 15, 22, 185, 20 } }, { "user", { 0, 44, 200, 20 } } } },
    { "AVisibleRootIndentsEverything", { "system", "A", "B" }, 200, true,
      { { "system", { 0, 0, 200, 20 } }, { "A", { 15, 22, 185, 20 } }, { "B", { 30, 44, 170, 20 } },
        { "c.nimbrel", { 45, 66, 155, 20 } }, { "user", { 15, 88, 185, 20 } } } },
    { "ANarrowViewGivesIndentedRowsNoWidth", { "system", "A", "B" }, 10, false,
      { { "A", { 0, 0, 10, 20 } }, { "B", { 10, 22, 0, 20 } }, { "c.nimbrel", { 10, 44, 0, 20 } },
        { "user", { 0, 66, 10, 20 } } } },
};

class TreeViewLayout : public ::testing::TestWithParam<LayoutCase>
{
};

TEST_P (TreeViewLayout, StacksTheShownRowsFromTheTop)
{
    const auto& c = GetParam();
    orvtest::PresetFolders library (chain);
    library.openOnly (c.open);

    View view (library.tree());
    view.setBounds (0, 0, c.width, 300);
    // Set after the bounds, so the rows must be laid out again without a resize to prompt it.
    view.setRootItemVisible (c.rootVisible);

    for (const auto& [type, expected] : c.expected)
        EXPECT_EQ (view.bounds (type), expected) << type;
}

INSTANTIATE_TEST_SUITE_P (TreeView, TreeViewLayout, ::testing::ValuesIn (layoutCases),
                          [] (const auto& info) { return std::string (info.param.name); });

struct HeightCase
{
    const char* name;
    // The lists written in the table below live as long as the table itself, so the copies gtest
    // keeps of each case can still read them.
    std::initializer_list<const char*> files;
    std::vector<std::string> open;
    int itemHeight;
    // Rows shown plus one for the hidden root, times the item height plus 2. TallerItems shows A,
    // B and user: (3 + 1) * (30 + 2) = 128.
    int totalHeight;
    // Levels of open folders reached from the root: 1 with only system open, 3 with A and B open
    // too. A folder open inside a closed one adds nothing.
    int indentLevel;
    int rowsShown;
};

void PrintTo (const HeightCase& c, std::ostream* os) { *os << c.name; }

const HeightCase heightCases[] = {
    // The hidden root's row counts although it is not laid out.
    { "ThreeFilesAndAClosedFolder", { "system/a.nimbrel", "system/b.nimbrel", "system/c.nimbrel" }, { "system" }, 20,
      110, 1, 4 },
    { "ClosedFoldersCountOneRow", chain, { "system" }, 20, 66, 1, 2 },
    { "OpenFoldersCountTheirChildren", chain, { "system", "A", "B" }, 20, 110, 3, 4 },
    { "AnOpenEmptyFolderIsOneLevel", chain, { "system", "user" }, 20, 66, 2, 2 },
    { "ClosedFoldersInsideOpenOnesCountNothingBelow", chain, { "system", "B" }, 20, 66, 1, 2 },
    { "TallerItems", chain, { "system", "A" }, 30, 128, 2, 3 },
};

class TreeViewHeight : public ::testing::TestWithParam<HeightCase>
{
};

TEST_P (TreeViewHeight, CountsTheRowsOfOpenFolders)
{
    const auto& c = GetParam();
    orvtest::PresetFolders library (c.files);
    library.openOnly (c.open);

    View view (library.tree());
    view.setItemHeight (c.itemHeight);
    view.setBounds (0, 0, 200, 500);

    EXPECT_EQ (view.getTotalHeight(), c.totalHeight);
    EXPECT_EQ (view.getMaxIndentLevel(), c.indentLevel);

    int shown = 0;

    for (auto* child : view.getChildren())
    {
        // Counting non-empty bounds works because the view is 200 wide: no shown row is indented
        // so far that it loses its width.
        shown += child->getBounds().isEmpty() ? 0 : 1;
        EXPECT_LE (child->getBottom(), c.totalHeight) << "a row laid out below the height: " << child->getName();
    }

    EXPECT_EQ (shown, c.rowsShown);
}

// A hidden root lays its children out even when it is no open folder (a
// preset tree without a system folder); an owner that sizes the view by its
// height must not clip them.
TEST (TreeViewHeightOfAClosedRoot, CountsTheRowsLaidOutBelowIt)
{
    orvtest::PresetFolders library ({ "user/a.nimbrel", "user/b.nimbrel" }, false);
    library.openOnly ({ "user" });
    ASSERT_FALSE (DirectoryModel::IsDirOpen (library.tree()));

    View view (library.tree());
    view.setBounds (0, 0, 200, 500);

    // The hidden root's row, user, a and b.
    EXPECT_EQ (view.getTotalHeight(), 4 * 22);

    for (auto* child : view.getChildren())
        EXPECT_LE (child->getBottom(), view.getTotalHeight()) << child->getName();

    // Once the root is shown, its being closed counts: the height drops from 88 to the root's own
    // 20 + 2.
    view.setRootItemVisible (true);
    EXPECT_EQ (view.getTotalHeight(), 22) << "a shown closed root shows nothing below it";
}

INSTANTIATE_TEST_SUITE_P (TreeView, TreeViewHeight, ::testing::ValuesIn (heightCases),
                          [] (const auto& info) { return std::string (info.param.name); });

TEST (TreeViewChanges, AWatchedFileGetsItsRowHiddenUntilItsFolderOpens)
{
    orvtest::PresetFolders library (chain);
    View view (library.tree());
    view.setBounds (0, 0, 200, 300);

    library.folder.write ("system/A/B/d.nimbrel", "<state/>");
    // The file is written to disk and its node turns up only while messages are being handled, so
    // the test pumps until the row exists. The assertion also keeps the later uses of the row from
    // following a null pointer.
    ASSERT_TRUE (orvtest::pumpUntil ([&] { return view.row ("d.nimbrel") != nullptr; }));
    EXPECT_EQ (view.bounds ("d.nimbrel"), hidden);
    // Hiding is done by bounds alone; the component's visible flag stays set.
    EXPECT_TRUE (view.row ("d.nimbrel")->isVisible());

    library.openOnly ({ "system", "A", "B" });

    EXPECT_EQ (view.bounds ("c.nimbrel"), Bounds (30, 44, 170, 20));
    EXPECT_EQ (view.bounds ("d.nimbrel"), Bounds (30, 66, 170, 20));
    EXPECT_EQ (view.bounds ("user"), Bounds (0, 88, 200, 20));
}

TEST (TreeViewChanges, ADeletedFolderTakesTheRowsBelowIt)
{
    orvtest::PresetFolders library ({ "system/A/B/c.nimbrel", "user/Mine.nimbrel" });
    library.openOnly ({ "system", "user" });
    View view (library.tree());
    view.setBounds (0, 0, 200, 300);
    // system, A, B, c.nimbrel, user and Mine.nimbrel. Deleting A must destroy three of them, not
    // merely detach them.
    ASSERT_EQ (view.liveRows(), 6);

    library.folder.file ("system/A").deleteRecursively();
    ASSERT_TRUE (orvtest::pumpUntil ([&] { return ! library.node ("A").isValid(); }));

    EXPECT_EQ (view.liveRows(), 3);
    EXPECT_EQ (view.rowOrder(), "system user Mine.nimbrel ");
    EXPECT_EQ (view.bounds ("user"), Bounds (0, 0, 200, 20));
    EXPECT_EQ (view.bounds ("Mine.nimbrel"), Bounds (15, 22, 185, 20));
}

TEST (TreeViewChanges, ASubtreeAddedWholeGetsARowPerNode)
{
    orvtest::PresetFolders library (chain);
    library.openOnly ({ "system", "user" });
    View view (library.tree());
    view.setBounds (0, 0, 200, 300);

    juce::ValueTree x ("X"), y ("Y"), z ("z");
    x.setProperty (DirectoryModel::TypeKey, DirectoryModel::FolderType, nullptr);
    y.setProperty (DirectoryModel::TypeKey, DirectoryModel::FolderType, nullptr);
    DirectoryModel::SetDirOpen (x, true);
    y.appendChild (z, nullptr);
    x.appendChild (y, nullptr);
    // The branch is complete before it is attached, so the view is told of X alone and has to find
    // Y and z itself. X was opened beforehand, which shows Y; Y was never opened, so z stays
    // hidden.
    library.node ("user").appendChild (x, nullptr);

    EXPECT_EQ (view.rowOrder(), "system A B c.nimbrel user X Y z ");
    EXPECT_EQ (view.bounds ("X"), Bounds (15, 44, 185, 20));
    EXPECT_EQ (view.bounds ("Y"), Bounds (30, 66, 170, 20));
    EXPECT_EQ (view.bounds ("z"), hidden);
}

TEST (TreeViewChanges, ReorderedChildrenMoveTheirRows)
{
    orvtest::PresetFolders library (chain);
    View view (library.tree());
    view.setBounds (0, 0, 200, 300);

    library.tree().moveChild (1, 0, nullptr);

    EXPECT_EQ (view.bounds ("user"), Bounds (0, 0, 200, 20));
    EXPECT_EQ (view.bounds ("A"), Bounds (0, 22, 200, 20));
}

TEST (TreeViewChanges, ANodeWithoutItemMirrorsNothingBelowIt)
{
    orvtest::PresetFolders library (chain);
    library.openOnly ({ "system", "A", "B" });
    View view (library.tree(), { "B" });
    view.setBounds (0, 0, 200, 300);
    ASSERT_EQ (view.rowOrder(), "system A user ");

    // B's children have no view nodes: a second child added and the first
    // removed must find nothing to change there. B still takes its margin.
    library.node ("B").appendChild (juce::ValueTree ("d"), nullptr);
    library.node ("B").removeChild (0, nullptr);

    EXPECT_EQ (view.rowOrder(), "system A user ");
    // A takes 20 + 2; B has no item and adds only its margin of 2, which puts user at 24.
    EXPECT_EQ (view.bounds ("user"), Bounds (0, 24, 200, 20));
}

TEST (TreeViewChanges, RepeatedTypesFindTheNodeThatMirrorsTheTree)
{
    // Directory trees never repeat a type within a folder; other trees may.
    juce::ValueTree root ("root"), first ("same"), second ("same");
    root.setProperty (DirectoryModel::TypeKey, DirectoryModel::FolderType, nullptr);
    root.appendChild (first, nullptr);
    root.appendChild (second, nullptr);
    View view (root);

    // Both candidates have the same type, so a lookup by type alone would put the new node below
    // the first one.
    second.appendChild (juce::ValueTree ("inside"), nullptr);

    ASSERT_NE (view.getNode (second), nullptr);
    ASSERT_EQ (view.getNode (second)->getChildren().size(), 1u);
    EXPECT_TRUE (view.getNode (first)->getChildren().empty());
    EXPECT_EQ (view.getNode (second)->getChildren()[0].getTree().getType().toString(), "inside");
    EXPECT_EQ (view.getNode (juce::ValueTree ("elsewhere")), nullptr);
}

TEST (TreeViewItems, HearTheirOwnNodesSelectionAndOpenness)
{
    orvtest::PresetFolders library (chain);
    library.openOnly ({ "system", "A" });
    View view (library.tree());

    // Told at once what holds already, in the node's property order.
    EXPECT_EQ (view.row ("system")->log, "opened selected ");
    EXPECT_EQ (view.row ("A")->log, "opened ");
    EXPECT_EQ (view.row ("B")->log, "closed ");
    EXPECT_EQ (view.row ("c.nimbrel")->log, "");

    library.select ("c.nimbrel");
    // An unrelated property must not reach the log.
    library.node ("c.nimbrel").setProperty ("other", 1, nullptr);
    DirectoryModel::SetDirOpen (library.node ("B"), true);

    EXPECT_EQ (view.row ("system")->log, "opened selected deselected ");
    // ValueTree listeners also hear changes in the nodes below their own, so A's unchanged log
    // shows that the item listener ignores what happened to B and c.nimbrel.
    EXPECT_EQ (view.row ("A")->log, "opened ");
    EXPECT_EQ (view.row ("B")->log, "closed opened ");
    EXPECT_EQ (view.row ("c.nimbrel")->log, "selected ");
}

juce::Point<int> centreOf (const Bounds& bounds) { return bounds.getCentre(); }

// Calls the row's handler directly, with the position converted to the row's coordinates because
// the row compares x with its own height. A point in a margin finds the view itself and fails the
// assertion, which ends this helper but not the calling test.
void click (View& view, juce::Point<int> position)
{
    auto* item = dynamic_cast<Row*> (view.getComponentAt (position));
    ASSERT_NE (item, nullptr) << position.toString();
    const auto local = item->getLocalPoint (&view, position).toFloat();
    item->mouseUp (kra_gui_test::makeMouseEvent (*item, local));
}

TEST (TreeViewSelection, ClicksReachTheRowUnderThePointer)
{
    orvtest::PresetFolders library (chain);
    View view (library.tree());
    view.setBounds (0, 0, 200, 300);
    // getComponentAt finds nothing in a component that is not visible.
    view.setVisible (true);

    click (view, { 10, 10 }); // A's square opens it
    EXPECT_TRUE (DirectoryModel::IsDirOpen (library.node ("A")));
    EXPECT_EQ (view.bounds ("B"), Bounds (15, 22, 185, 20));

    click (view, { 100, 30 }); // B's name selects it
    EXPECT_TRUE (view.row ("B")->selected);
    EXPECT_FALSE (DirectoryModel::IsDirOpen (library.node ("B")));

    // B starts at x = 15, so this is 10 inside its row and falls in the square. The earlier click
    // at 100 was 85 inside, past the square, and therefore selected.
    click (view, { 25, 30 });
    click (view, centreOf (view.bounds ("c.nimbrel")));
    EXPECT_TRUE (view.row ("c.nimbrel")->selected);
    EXPECT_FALSE (view.row ("B")->selected);
    EXPECT_FALSE (view.row ("system")->selected);
}

TEST (TreeViewSelection, KeysMoveTheHighlightedRow)
{
    orvtest::PresetFolders library (chain);
    library.openOnly ({ "system", "A", "B" });
    View view (library.tree());
    orv::TreeViewSelectorKeyListener keys;
    keys.setValueTree (library.tree());
    // Moves the selection off the hidden root at once, to A. From there three Downs pass B and
    // c.nimbrel and reach user.
    keys.check();
    view.addKeyListener (&keys);
    EXPECT_TRUE (view.row ("A")->selected);

    for (const int code : { juce::KeyPress::downKey, juce::KeyPress::downKey, juce::KeyPress::downKey })
        keys.keyPressed (juce::KeyPress (code), &view);

    EXPECT_TRUE (view.row ("user")->selected);
    keys.keyPressed (juce::KeyPress (juce::KeyPress::upKey), &view);
    EXPECT_TRUE (view.row ("c.nimbrel")->selected);
    EXPECT_FALSE (view.row ("user")->selected);
    // The view keeps a plain pointer to the listener, and keys, declared later, is destroyed
    // before the view.
    view.removeKeyListener (&keys);
}

TEST (TreeViewPainting, ShowsRowsWhereTheyAreLaidOut)
{
    orvtest::PresetFolders library ({ "system/Bass/Deep.nimbrel", "user/Pads/Warm Strings.nimbrel" });
    library.openOnly ({ "system", "Bass", "user", "Pads" });
    library.select ("Deep.nimbrel");
    View view (library.tree());
    view.setBounds (0, 0, 240, 140);

    const auto image = nrltest::snapshot (view);
    nrltest::writeSnapshot (image, "TreeView");

    const auto deep = view.bounds ("Deep.nimbrel");
    const auto pads = view.bounds ("Pads");
    ASSERT_EQ (deep, Bounds (15, 22, 225, 20));

    // Two pixels from the right edge, clear of the left-aligned names, so the colour read is the
    // row's background.
    EXPECT_EQ (image.getPixelAt (238, deep.getCentreY()), selectedColour);
    EXPECT_EQ (image.getPixelAt (238, pads.getCentreY()), rowColour);
    EXPECT_EQ (image.getPixelAt (5, deep.getCentreY()).getAlpha(), 0) << "the indentation stays empty";
    EXPECT_EQ (image.getPixelAt (238, deep.getBottom()).getAlpha(), 0) << "the margin below a row stays empty";
    // The height counts the hidden root's row, which nothing is drawn in: 6 * 22 = 132, while the
    // last row ends at 108. The pixel read is at y = 115.
    EXPECT_EQ (image.getPixelAt (120, view.getTotalHeight() - 22 + 5).getAlpha(), 0) << "nothing below the last row";
}

} // namespace
