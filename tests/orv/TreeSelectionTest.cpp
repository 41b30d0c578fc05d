/*
 * Checks selection in juce::ValueTree trees held in memory, with no files and no waiting: results
 * are read as soon as a property has been set. TreeParser builds a tree from short text, and
 * Selection attaches a SelectionModel with its "single" handler. Tests then put requests on nodes,
 * directly or through TreeViewSelector's keys; the model turns them into selected marks, which
 * selectedNames reads back and LoggingListener logs as they change.
 */
#include <gtest/gtest.h>

#include <orv_directory/orv_directory.h>

#include "orv/SelectionLog.h"
#include "orv/TreeDump.h"

namespace
{
using orv::DirectoryModel;
using orv::SelectionModel;
using orvtest::findType;
using orvtest::LoggingListener;

/** Builds a tree from text: "name", "name[children]" for a closed folder,
    "name+[children]" for an open one ("name+" alone: open and empty). */
class TreeParser
{
public:
    // The parser keeps a reference to text, which is enough because it is gone before this call
    // returns.
    static juce::ValueTree parse (const std::string& text)
    {
        TreeParser parser (text);
        return parser.node();
    }

private:
    explicit TreeParser (const std::string& textToParse) : text (textToParse) {}

    // Reads one node and, by calling itself, its children, leaving position just after it. For
    // "a+[x,y]" it takes the name a, makes the node an open folder at '+', then reads x and y,
    // skipping the comma, until ']' ends the loop.
    juce::ValueTree node()
    {
        std::string name;

        while (position < text.size() && std::string ("+[],").find (text[position]) == std::string::npos)
            name += text[position++];

        juce::ValueTree result { juce::Identifier (name) };
        // A node is a file until '+' or '[' turns it into a folder; only '+' opens it.
        result.setProperty (DirectoryModel::TypeKey, DirectoryModel::FileType, nullptr);

        if (position < text.size() && text[position] == '+')
        {
            ++position;
            result.setProperty (DirectoryModel::TypeKey, DirectoryModel::FolderType, nullptr);
            DirectoryModel::SetDirOpen (result, true);
        }

        if (position < text.size() && text[position] == '[')
        {
            ++position;
            result.setProperty (DirectoryModel::TypeKey, DirectoryModel::FolderType, nullptr);

            while (position < text.size() && text[position] != ']')
            {
                result.appendChild (node(), nullptr);

                if (text[position] == ',')
                    ++position;
            }

            ++position;
        }

        return result;
    }

    const std::string& text;
    size_t position = 0;
};

// Lists parents before children with a space after each name, so with a and y selected it gives "a
// y ". A missing property reads as false.
std::string selectedNames (const juce::ValueTree& tree)
{
    std::string text;

    if ((bool) tree.getProperty (SelectionModel::IsSelectedKey))
        text += tree.getType().toString().toStdString() + " ";

    for (const auto& child : tree)
        text += selectedNames (child);

    return text;
}

struct Selection
{
    explicit Selection (const std::string& text, bool withMode = true)
        : tree (TreeParser::parse (text))
    {
        // The model has its tree and handler before the mode names that handler. Without a mode,
        // requests stay on the nodes unserved, which some cases check.
        model.setValueTree (tree);
        model.addHandler ("single", &single);

        if (withMode)
            tree.setProperty (SelectionModel::ModeKey, "single", nullptr);
    }

    juce::ValueTree tree;
    SelectionModel model;
    orv::SingleSelectionHandler single;
};

struct Step
{
    enum Kind
    {
        request,
        requestFalse,
        setSelected,
        remove,
        mode
    };

    Kind kind;
    // For a mode step this is the mode's name, not a node's.
    const char* node;
};

struct SelectionCase
{
    const char* name;
    bool withMode;
    std::vector<Step> steps;
    std::string expectedLog;
    std::string expectedSelected;
    // Nodes still carrying a request afterwards.
    std::string expectedPending;
};

void PrintTo (const SelectionCase& c, std::ostream* os) { *os << c.name; }

// Serving a request clears the old selection first, even on the same node, hence "a+ a- a+ ". A
// mark set directly skips that step: a and b are then both selected until the request for x clears
// them in tree order, "a- b- x+ ". Removing a takes the selected x along, so x is reported as
// deselected.
const SelectionCase selectionCases[] = {
    { "RequestSelects", true, { { Step::request, "a" } }, "a+ ", "a ", "" },
    { "RequestReplacesTheSelection", true, { { Step::request, "a" }, { Step::request, "x" } }, "a+ a- x+ ", "x ", "" },
    { "RequestAgainReselects", true, { { Step::request, "a" }, { Step::request, "a" } }, "a+ a- a+ ", "a ", "" },
    { "RequestValueIsNotRead", true, { { Step::requestFalse, "b" } }, "b+ ", "b ", "" },
    { "NoModeLeavesTheRequest", false, { { Step::request, "a" } }, "", "", "a " },
    { "UnknownModeLeavesTheRequest", false, { { Step::mode, "multi" }, { Step::request, "a" } }, "", "", "a " },
    { "ModeSetLaterServesNewRequests",
      false,
      { { Step::request, "a" }, { Step::mode, "single" }, { Step::request, "b" } },
      "b+ ", "b ", "a " },
    { "DirectSelectionAddsWithoutDeselecting",
      true,
      { { Step::request, "a" }, { Step::setSelected, "b" }, { Step::request, "x" } },
      "a+ b+ a- b- x+ ", "x ", "" },
    { "RemovedSelectionIsReportedToEveryListener",
      true,
      { { Step::request, "x" }, { Step::remove, "a" }, { Step::request, "b" } },
      "x+ x- b+ ", "b ", "" },
};

class TreeSelectionModel : public ::testing::TestWithParam<SelectionCase>
{
};

TEST_P (TreeSelectionModel, TurnsRequestsIntoSelection)
{
    const auto& c = GetParam();
    Selection selection ("root+[a+[x,y],b]", c.withMode);
    LoggingListener first, second;
    first.setSelectionModelValueTree (selection.tree);
    second.setSelectionModelValueTree (selection.tree);

    for (const auto& step : c.steps)
    {
        // On a mode step no node has this name, so the result is invalid, but that step does not
        // use it.
        auto node = findType (selection.tree, step.node);

        switch (step.kind)
        {
            case Step::request: node.setProperty (SelectionModel::RequestSelectionKey, true, nullptr); break;
            case Step::requestFalse: node.setProperty (SelectionModel::RequestSelectionKey, false, nullptr); break;
            case Step::setSelected: node.setProperty (SelectionModel::IsSelectedKey, true, nullptr); break;
            case Step::remove: node.getParent().removeChild (node, nullptr); break;
            case Step::mode: selection.tree.setProperty (SelectionModel::ModeKey, step.node, nullptr); break;
        }
    }

    EXPECT_EQ (first.log, c.expectedLog);
    EXPECT_EQ (second.log, c.expectedLog);
    EXPECT_EQ (selectedNames (selection.tree), c.expectedSelected);

    std::string pending;
    // A std::function, since a plain lambda cannot call itself by name. It looks for the
    // property's presence, not its value, as a request set to false counts too.
    std::function<void (const juce::ValueTree&)> collect = [&] (const juce::ValueTree& node)
    {
        if (node.hasProperty (SelectionModel::RequestSelectionKey))
            pending += node.getType().toString().toStdString() + " ";

        for (const auto& child : node)
            collect (child);
    };
    collect (selection.tree);
    EXPECT_EQ (pending, c.expectedPending);
}

INSTANTIATE_TEST_SUITE_P (TreeSelection, TreeSelectionModel, ::testing::ValuesIn (selectionCases),
                          [] (const auto& info) { return std::string (info.param.name); });

TEST (TreeSelectionListener, ReportsWhatIsSelectedAlready)
{
    auto tree = TreeParser::parse ("root+[a+[x,y],b]");

    // Marked in the order b, x, root, while the log expects tree order, so the listener has to go
    // through the tree when it is attached.
    for (const auto* name : { "b", "x", "root" })
        findType (tree, name).setProperty (SelectionModel::IsSelectedKey, true, nullptr);

    LoggingListener listener;
    listener.setSelectionModelValueTree (tree);

    EXPECT_EQ (listener.log, "root+ x+ b+ ");
}

// keys and expected run in parallel, so expected needs an entry for each key.
struct StepCase
{
    const char* name;
    std::string tree;
    const char* start;
    // 'v' keyDown, '^' keyUp
    std::string keys;
    // The selected node after each key.
    std::vector<std::string> expected;
};

void PrintTo (const StepCase& c, std::ostream* os) { *os << c.name; }

// Up from b in "root+[a+[x,y+[z]],b]" goes to the sibling a, which is open, on to its last child
// y, also open, and so to z. In "root+[a+[e+],b]" the empty e has no earlier sibling to give way
// to, so it is selected itself. Up on the root stays there.
const StepCase stepCases[] = {
    { "DownThroughFlatList", "root+[a,b,c]", "root", "vvvv", { "a", "b", "c", "root" } },
    { "DownSkipsAClosedFolder", "root+[a[x],b]", "a", "v", { "b" } },
    { "DownEntersOpenFolders", "root+[a+[x,y],b]", "root", "vvvvv", { "a", "x", "y", "b", "root" } },
    { "DownClimbsToTheNextAncestorSibling", "root+[a+[b+[c]],d]", "c", "v", { "d" } },
    { "DownFromTheLastNodeReturnsToRoot", "root+[a+[b+[c]]]", "c", "v", { "root" } },
    { "DownOnAClosedRootStays", "root[a,b]", "root", "v", { "root" } },
    { "DownOnAnEmptyOpenRootStays", "root+", "root", "v", { "root" } },
    { "UpLandsOnTheDeepestLastDescendant", "root+[a+[x,y+[z]],b]", "b", "^^^^^^",
      { "z", "y", "x", "a", "root", "root" } },
    { "UpOverAClosedFolder", "root+[a[x],b]", "b", "^", { "a" } },
    { "UpFromAFirstChildToItsParent", "root+[a+[x,y]]", "x", "^", { "a" } },
    // Going down an empty open folder is a stop; going up, the walk passes
    // over it to its previous sibling.
    { "EmptyOpenFolderIsPassedOverGoingUp", "root+[a,e+,b]", "a", "vv^^", { "e", "b", "a", "root" } },
    { "EmptyOpenLastChildGivesWayToItsSibling", "root+[a,f+[y,e+],b]", "b", "^", { "y" } },
    { "SeveralEmptyOpenFoldersArePassedOver", "root+[a,d+,e+,b]", "b", "^", { "a" } },
    { "EmptyOpenFirstFolderEndsTheWalkUp", "root+[a+[e+],b]", "b", "^^", { "e", "a" } },
};

class TreeSelectionSteps : public ::testing::TestWithParam<StepCase>
{
};

TEST_P (TreeSelectionSteps, KeysMoveToVisibleNodes)
{
    const auto& c = GetParam();
    Selection selection (c.tree);
    // Selected before the selector is attached, so that its cursor starts on this node.
    findType (selection.tree, c.start).setProperty (SelectionModel::RequestSelectionKey, true, nullptr);

    orv::TreeViewSelector selector;
    selector.setValueTree (selection.tree);

    for (size_t i = 0; i < c.keys.size(); ++i)
    {
        if (c.keys[i] == 'v')
            selector.keyDown();
        else
            selector.keyUp();

        EXPECT_EQ (selectedNames (selection.tree), c.expected[i] + " ") << "after key " << i;
    }
}

INSTANTIATE_TEST_SUITE_P (TreeSelection, TreeSelectionSteps, ::testing::ValuesIn (stepCases),
                          [] (const auto& info) { return std::string (info.param.name); });

TEST (TreeSelectionSelector, StartsOnTheFirstSelectedNodeOrRequestsTheRoot)
{
    {
        Selection selection ("root+[a,b,c]");
        // c is marked before b, yet the cursor must start on b, the first in the tree: down from b
        // gives c, while down from c would give root. The request also clears both old marks.
        selection.tree.getChild (2).setProperty (SelectionModel::IsSelectedKey, true, nullptr);
        selection.tree.getChild (1).setProperty (SelectionModel::IsSelectedKey, true, nullptr);
        orv::TreeViewSelector selector;
        selector.setValueTree (selection.tree);
        selector.keyDown();
        EXPECT_EQ (selectedNames (selection.tree), "c ");
    }
    {
        Selection selection ("root+[a,b]");
        orv::TreeViewSelector selector;
        selector.setValueTree (selection.tree);
        EXPECT_EQ (selectedNames (selection.tree), "root ");
    }
}

TEST (TreeSelectionSelector, UpOnTheRootRequestsNothing)
{
    // No selection model: a request would stay on the node.
    auto tree = TreeParser::parse ("root+[a]");
    // A selected root keeps setValueTree from requesting it, so a request found later can come
    // from keyUp alone.
    tree.setProperty (SelectionModel::IsSelectedKey, true, nullptr);
    orv::TreeViewSelector selector;
    selector.setValueTree (tree);

    selector.keyUp();

    EXPECT_FALSE (tree.hasProperty (SelectionModel::RequestSelectionKey));
}

TEST (TreeSelectionSelector, CursorKeepsARemovedNode)
{
    Selection selection ("root+[a,b]");
    // This handle keeps the node alive after it leaves the tree, so its properties can still be
    // read.
    auto a = selection.tree.getChild (0);
    a.setProperty (SelectionModel::RequestSelectionKey, true, nullptr);
    orv::TreeViewSelector selector;
    selector.setValueTree (selection.tree);

    selection.tree.removeChild (a, nullptr);
    selector.keyDown();

    // The request goes to the detached node, which nobody serves.
    EXPECT_EQ (selectedNames (selection.tree), "");
    EXPECT_TRUE (a.hasProperty (SelectionModel::RequestSelectionKey));

    // A selection made in the tree brings the cursor back: from b, now the first child, up leads
    // to root.
    selection.tree.getChild (0).setProperty (SelectionModel::RequestSelectionKey, true, nullptr);
    selector.keyUp();
    EXPECT_EQ (selectedNames (selection.tree), "root ");
}

} // namespace
