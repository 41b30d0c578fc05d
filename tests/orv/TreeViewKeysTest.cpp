/*
 * Sends key presses to the selector's key listener over small preset trees and checks what each
 * press does. A table row gives the files, the folders open at the start, the selected node and
 * the key; the parameterised test builds a fresh library from it, attaches the listener and then
 * the log, presses once, and compares the return value, the order of selection changes and the
 * folders left open. Two further tests cover a root that stops being selectable and a tree without
 * a system folder.
 */
#include <gtest/gtest.h>

#include <orv_ui/orv_ui.h>

#include "orv/PresetFolders.h"
#include "orv/SelectionLog.h"

namespace
{
using juce::KeyPress;
using juce::ModifierKeys;

// Lists parents before their children with a space after each name, so system and Bass open give
// "system Bass ". It also descends into closed folders: one left open inside a closed one is still
// listed.
std::string openFolders (const juce::ValueTree& node)
{
    std::string text = orv::DirectoryModel::IsDirOpen (node) ? node.getType().toString().toStdString() + " " : "";

    for (const auto& child : node)
        text += openFolders (child);

    return text;
}

// Libraries whose order does not depend on the file system's: every folder
// holds at most one entry before the user folder, which always comes last.
const std::initializer_list<const char*> folderLibrary { "system/Bass/Deep.nimbrel" }; // system[Bass[Deep], user]
const std::initializer_list<const char*> fileLibrary { "system/Lead.nimbrel" };        // system[Lead, user]

// A key as plain values: the cases outlive the run's end inside gtest, and a
// KeyPress kept there would be reported by JUCE's leak detector.
struct Key
{
    int code;
    int modifiers = 0;
    juce::juce_wchar character = 0;

    KeyPress press() const { return KeyPress (code, ModifierKeys (modifiers), character); }
};

struct KeyCase
{
    const char* name;
    // Copying an initializer_list copies no strings, so the cases refer to the arrays of the lists
    // above, which last as long as the program.
    std::initializer_list<const char*> files;
    std::vector<std::string> open;
    const char* start;
    bool rootSelectable;
    Key key;
    bool handled;
    // The node's type followed by + when it becomes selected or - when it stops being so, in the
    // order logged.
    std::string selections;
    std::string openAfter;
};

// gtest finds this by argument-dependent lookup, so it must stay in KeyCase's namespace; without
// it a failure would print the case's raw bytes.
void PrintTo (const KeyCase& c, std::ostream* os) { *os << c.name; }

const Key left { KeyPress::leftKey }, right { KeyPress::rightKey }, up { KeyPress::upKey },
    down { KeyPress::downKey };

// A hidden root shows up in the log as a stop on the way. With Bass closed, Left moves to its
// parent system; that root is not selectable, so the selection goes on to its first child, Bass
// again: "Bass- system+ system- Bass+ ". With a selectable root the same key ends after "Bass-
// system+ ".
const KeyCase keyCases[] = {
    { "LeftClosesAnOpenFolderAndKeepsTheSelection", folderLibrary, { "system", "Bass" }, "Bass", false, left, true,
      "", "system " },
    { "LeftOnAFileGoesToItsFolder", folderLibrary, { "system", "Bass" }, "Deep.nimbrel", false, left, true,
      "Deep.nimbrel- Bass+ ", "system Bass " },
    { "LeftOnAClosedFolderPassesThroughTheHiddenRoot", folderLibrary, { "system" }, "Bass", false, left, true,
      "Bass- system+ system- Bass+ ", "system " },
    { "LeftOnAClosedFolderSelectsASelectableRoot", folderLibrary, { "system" }, "Bass", true, left, true,
      "Bass- system+ ", "system " },
    { "LeftClosesTheOpenRoot", folderLibrary, { "system" }, "system", true, left, true, "", "" },
    { "LeftOnTheClosedRootDoesNothing", folderLibrary, {}, "system", true, left, true, "", "" },
    { "RightOpensAClosedFolderAndKeepsTheSelection", folderLibrary, { "system" }, "Bass", false, right, true,
      "", "system Bass " },
    { "RightEntersAnOpenFolder", folderLibrary, { "system", "Bass" }, "Bass", false, right, true,
      "Bass- Deep.nimbrel+ ", "system Bass " },
    { "RightOnAnOpenEmptyFolderSelectsItAgain", folderLibrary, { "system", "user" }, "user", false, right, true,
      "user- user+ ", "system user " },
    { "RightOnAFileGoesToTheNextSibling", fileLibrary, { "system" }, "Lead.nimbrel", false, right, true,
      "Lead.nimbrel- user+ ", "system " },
    { "RightOnTheLastFileSelectsItAgain", folderLibrary, { "system", "Bass" }, "Deep.nimbrel", false, right, true,
      "Deep.nimbrel- Deep.nimbrel+ ", "system Bass " },
    { "UpOnTheFirstChildPassesThroughTheHiddenRoot", folderLibrary, { "system" }, "Bass", false, up, true,
      "Bass- system+ system- Bass+ ", "system " },
    { "UpFromAFileGoesToItsFolder", folderLibrary, { "system", "Bass" }, "Deep.nimbrel", false, up, true,
      "Deep.nimbrel- Bass+ ", "system Bass " },
    { "DownEntersAnOpenFolder", folderLibrary, { "system", "Bass" }, "Bass", false, down, true,
      "Bass- Deep.nimbrel+ ", "system Bass " },
    { "DownFromTheLastRowPassesThroughTheHiddenRoot", folderLibrary, { "system" }, "user", false, down, true,
      "user- system+ system- Bass+ ", "system " },
    { "ShiftDownActsAsDown", folderLibrary, { "system", "Bass" }, "Bass", false,
      Key { KeyPress::downKey, ModifierKeys::shiftModifier }, true, "Bass- Deep.nimbrel+ ", "system Bass " },
    { "CtrlLeftActsAsLeft", folderLibrary, { "system", "Bass" }, "Bass", false,
      Key { KeyPress::leftKey, ModifierKeys::ctrlModifier }, true, "", "system " },
    { "ReturnIsLeftToOthers", folderLibrary, { "system", "Bass" }, "Bass", false, Key { KeyPress::returnKey }, false,
      "", "system Bass " },
    { "LettersAreLeftToOthers", folderLibrary, { "system" }, "Bass", false, Key { 'a' }, false, "", "system " },
};

class TreeViewKeys : public ::testing::TestWithParam<KeyCase>
{
};

TEST_P (TreeViewKeys, MoveTheSelectionAndOpenFolders)
{
    const auto& c = GetParam();
    orvtest::PresetFolders library (c.files);
    library.openOnly (c.open);
    library.select (c.start);

    orv::TreeViewSelectorKeyListener keys;
    keys.setValueTree (library.tree());

    if (c.rootSelectable)
        keys.setRootItemSelectable (true);

    // Attached last and then emptied, so that the log holds only what the key press causes and
    // nothing from the setup.
    orvtest::LoggingListener log;
    log.setSelectionModelValueTree (library.tree());
    log.log.clear();

    juce::Component focused;
    EXPECT_EQ (keys.keyPressed (c.key.press(), &focused), c.handled);
    EXPECT_EQ (log.log, c.selections);
    EXPECT_EQ (openFolders (library.tree()), c.openAfter);
}

// gtest accepts only unique names made of letters, digits and underscores here, which limits what
// a case may be called.
INSTANTIATE_TEST_SUITE_P (TreeView, TreeViewKeys, ::testing::ValuesIn (keyCases),
                          [] (const auto& info) { return std::string (info.param.name); });

TEST (TreeViewKeyListener, LeavesAHiddenRootAsSoonAsTheRootIsNotSelectable)
{
    orvtest::PresetFolders library (folderLibrary);
    orv::TreeViewSelectorKeyListener keys;
    keys.setValueTree (library.tree());
    keys.setRootItemSelectable (true);
    ASSERT_TRUE ((bool) library.tree().getProperty (orv::SelectionModel::IsSelectedKey));

    // No key is pressed after this call: withdrawing the permission must itself move the selection
    // from the root to its first child.
    keys.setRootItemSelectable (false);

    EXPECT_TRUE ((bool) library.node ("Bass").getProperty (orv::SelectionModel::IsSelectedKey));
    EXPECT_FALSE ((bool) library.tree().getProperty (orv::SelectionModel::IsSelectedKey));
}

TEST (TreeViewKeyListener, ReachesTheUserPresetsWithoutASystemFolder)
{
    orvtest::PresetFolders library ({ "user/Mine.nimbrel" }, false);
    orv::TreeViewSelectorKeyListener keys;
    keys.setValueTree (library.tree());
    juce::Component focused;

    // Down to the user folder, Right opens it, Down to the preset in it.
    for (const auto& key : { down, right, down })
        EXPECT_TRUE (keys.keyPressed (key.press(), &focused));

    EXPECT_TRUE ((bool) library.node ("Mine.nimbrel").getProperty (orv::SelectionModel::IsSelectedKey));
    EXPECT_FALSE ((bool) library.tree().getProperty (orv::SelectionModel::IsSelectedKey));
}

} // namespace
