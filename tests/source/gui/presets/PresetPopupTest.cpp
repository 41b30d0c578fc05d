/*
 * Drives the preset browser with clicks, keys and dialog answers, and checks its layout, painting,
 * selection, loading and saving. A fixture writes preset files into a test folder that a preset
 * model watches, then opens the popup on the same data. The tests change that data through the
 * tree, the files or the popup and read the result back from the library, the row bounds or a
 * snapshot. Files written after the model exists reach the tree through the watcher, so such tests
 * run the message loop until they appear. File dialogs, questions and revealed folders are caught
 * by a fake desktop, and a dialog ends when the test says so.
 */
#include <gtest/gtest.h>

#include <NimbrelFonts.h>

#include "gui/presets/PresetPopup.h"
#include "gui/presets/PresetTreeViewItem.h"
#include "kra/gui/GuiTestSupport.h"
#include "support/FakeDesktop.h"
#include "support/PenHost.h"
#include "support/PresetLibrary.h"
#include "support/Snapshots.h"

#include <fstream>

namespace
{
using kra_gui_test::left;
using kra_gui_test::right;
using nrl::PresetModel;
using orv::DirectoryModel;

// The popup as the preset bar opens it over a 1000 x 920 editor.
struct PopupFixture
{
    // The paths are relative to the test folder and begin with system or user. The flag says
    // whether there is a system folder at all.
    explicit PopupFixture (std::initializer_list<const char*> files, bool withSystemFolder = true)
        : library (files, withSystemFolder)
    {
    }

    // What a test opens or selects in the library beforehand is there when the popup is built.
    // Opening again destroys the previous popup, so references to its rows and buttons must not be
    // kept across calls.
    nrl::PresetPopup& open()
    {
        popup = std::make_unique<nrl::PresetPopup> (library.data);
        host.place (*popup, { 50, 50, 900, 820 });
        return *popup;
    }

    // Finds a row by the bare name of its file or folder, going from the library's node to the
    // tree view's node and its item. The names within one test should therefore differ. The popup
    // must be open, and the reference lasts no longer than the popup's row.
    PresetTreeViewItem& row (const juce::String& type)
    {
        auto* item = dynamic_cast<PresetTreeViewItem*> (
            dynamic_cast<orv::TreeView&> (popup->getTreeView()).getNode (library.node (type))->getItem());
        EXPECT_NE (item, nullptr) << type;
        return *item;
    }

    nrltest::FakeDesktop desktop;
    nrltest::PresetLibrary library;
    nrltest::PenHost host { 1000, 920 };
    // Declared last so that it is destroyed before the host it lies in and the library it reads.
    std::unique_ptr<nrl::PresetPopup> popup;
};

// Looks at direct children only, so a button nested deeper is not found.
juce::Button& buttonWithText (juce::Component& parent, const juce::String& text)
{
    for (auto* child : parent.getChildren())
        if (auto* button = dynamic_cast<juce::Button*> (child); button != nullptr && button->getButtonText() == text)
            return *button;

    ADD_FAILURE() << "no button " << text;
    return *dynamic_cast<juce::Button*> (parent.getChildComponent (0));
}

// Without a system folder, as on most machines, eight preset folders open
// in the browser exactly as they do without the 20,000 other files beside
// them; and files that are no presets, written while it is open, change
// nothing in it.
TEST (PresetPopup, FilesThatAreNoPresetsChangeNothingInTheBrowser)
{
    // Builds a library of its own, opens the browser on it and returns what it looks like.
    // Everything is local to the call, so the pictures differ only by the files that the two flags
    // add.
    const auto picture = [] (bool withSamples, bool writeOthers, const char* name)
    {
        orvtest::TestFolder folder;

        for (const auto* preset : { "A", "B", "C", "D", "E", "F", "G", "H" })
            folder.write ("user/" + juce::String (preset) + "/p.nimbrel", "<state/>");

        // Written before the model is made, so these files are already there when it first reads
        // the folder.
        if (withSamples)
            folder.emptyFiles ("user/Samples", 20000, "s", ".wav");

        nrltest::FakeDesktop desktop;
        nrltest::FakeComponentData data;
        // Nothing was written under system, so that folder does not exist.
        nrl::PresetModel model (folder.file ("system"), folder.file ("user"));
        data.presets = model.getTree();

        // A ValueTree copy refers to the same node, so opening the loop's copy opens the folder in
        // the model. With all folders open, an additional row anywhere would show in the picture.
        for (auto node : model.getTree().getChildWithName ("user"))
            DirectoryModel::SetDirOpen (node, true);

        DirectoryModel::SetDirOpen (model.getTree().getChildWithName ("user"), true);
        nrltest::PenHost host { 1000, 920 };
        nrl::PresetPopup popup (data);
        host.place (popup, { 50, 50, 900, 820 });

        if (writeOthers)
        {
            // Covers plain files with and without an extension, a new folder that holds no preset,
            // and a backup whose name merely contains the preset extension.
            for (const auto* other : { "user/notes.txt", "user/readme", "user/Sub/log.log", "user/A/p.nimbrel.bak" })
                folder.write (other, "text");

            folder.makeFolder ("user/Empty");
            // Long enough for the watcher to report them all.
            juce::MessageManager::getInstance()->runDispatchLoopUntil (300);
        }

        nrltest::writeSnapshot (popup, name);
        return nrltest::snapshot (popup);
    };

    // The reference picture, against which the other two must match in every pixel.
    const auto plain = picture (false, false, "browser-eight-folders");
    EXPECT_EQ (nrltest::differingPixels (picture (true, false, "browser-eight-folders-beside-samples"), plain), 0);
    EXPECT_EQ (nrltest::differingPixels (picture (false, true, "browser-eight-folders-and-other-files"), plain), 0);
}

TEST (PresetPopup, LaysOutItsRowAndNarrowsTheTreeOnlyWhenItScrolls)
{
    const struct
    {
        const char* name;
        int files;
        bool scrolls;
    } cases[] = { { "few", 3, false }, { "many", 30, true } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        std::vector<std::string> paths;
        for (int i = 0; i < c.files; ++i)
            paths.push_back ("system/p" + std::to_string (i) + ".nimbrel");

        // The library starts empty and the files are written afterwards, so the popup must not
        // open before the watcher has reported them.
        PopupFixture f ({});
        for (const auto& path : paths)
            f.library.folders.folder.write (path, "<state/>");
        // System presets hang directly under the root, next to the user folder, which accounts for
        // the one extra child.
        ASSERT_TRUE (orvtest::pumpUntil ([&] { return f.library.tree().getNumChildren() == c.files + 1; }));

        auto& popup = f.open();
        // With a margin of 6 the inside is 888 by 808; the button row takes 35 of that and leaves
        // 773 for the viewport. The two buttons and their gap take 147 + 6 + 147 = 300, centred
        // from 300 to 600. The folder button sits 5 pixels inside the row's corner.
        EXPECT_EQ (popup.getViewport().getBounds(), juce::Rectangle<int> (6, 6, 888, 773));
        EXPECT_EQ (buttonWithText (popup, "init").getBounds(), juce::Rectangle<int> (300, 779, 147, 35));
        EXPECT_EQ (buttonWithText (popup, "save").getBounds(), juce::Rectangle<int> (453, 779, 147, 35));
        EXPECT_EQ (popup.getChildComponent (1)->getBounds(), juce::Rectangle<int> (11, 784, 25, 25)) << "folder button";

        // Every row 30 high with a 2-pixel margin, the hidden root's counted.
        auto& tree = popup.getTreeView();
        // The two extra rows are the root and the user folder. Three files give 5 * 32 = 160,
        // which fits into 773, while thirty give 32 * 32 = 1024 and make the viewport scroll.
        EXPECT_EQ (tree.getHeight(), 32 * (c.files + 2));
        const auto thickness = popup.getViewport().getScrollBarThickness();
        // A scrolling tree gives up the scroll bar's thickness and a gap of 6, so that the rows do
        // not run under the bar.
        EXPECT_EQ (tree.getWidth(), c.scrolls ? 888 - (thickness + 6) : 888);
    }
}

TEST (PresetPopup, ClosedFoldersHideTheirRowsAndTheTreeFollowsOpening)
{
    PopupFixture f ({ "system/a/one.nimbrel", "system/a/deep/two.nimbrel", "user/four.nimbrel" });
    auto& popup = f.open();
    auto& tree = popup.getTreeView();

    // Root (hidden but counted), a, user.
    EXPECT_EQ (tree.getHeight(), 3 * 32);
    // Rows in closed folders still exist as items and can be looked up; they are hidden by having
    // empty bounds.
    for (const auto* hidden : { "one.nimbrel", "deep", "two.nimbrel", "four.nimbrel" })
        EXPECT_TRUE (f.row (hidden).getBounds().isEmpty()) << hidden;
    EXPECT_EQ (f.row ("a").getBounds().getHeight(), 30);

    DirectoryModel::SetDirOpen (f.library.node ("a"), true);
    // Five rows count now: the root, a, one, deep and user.
    EXPECT_EQ (tree.getHeight(), 5 * 32) << "a, one, deep: the popup lays out again";
    // The indent is 15 pixels for each folder level, so this row stands at 15 and the one inside
    // deep at 30.
    EXPECT_EQ (f.row ("one.nimbrel").getX(), 15);
    EXPECT_TRUE (f.row ("two.nimbrel").getBounds().isEmpty()) << "deep is still closed";

    DirectoryModel::SetDirOpen (f.library.node ("deep"), true);
    EXPECT_EQ (tree.getHeight(), 6 * 32);
    EXPECT_EQ (f.row ("two.nimbrel").getX(), 30);
}

TEST (PresetPopup, RowClicksOpenFoldersSelectAndLoad)
{
    PopupFixture f ({ "system/a/one.nimbrel", "system/three.nimbrel" });
    // Gives the file a recognisable value, so that loading it can be told from merely selecting
    // it.
    f.library.folders.folder.write ("system/a/one.nimbrel", nrltest::stateSetting ("Macro_1", 0.75f));
    f.open();
    auto& folder = f.row ("a");
    // The root stands for no selection, which is what the library reports before the first click.
    const auto root = f.library.tree();

    // A right click changes nothing.
    f.host.click (folder, { 10, 10 }, right);
    // Both zones of the row are tried: x 10 lies in the square that toggles the folder and x 100
    // on its name.
    f.host.click (folder, { 100, 10 }, right);
    EXPECT_FALSE (DirectoryModel::IsDirOpen (f.library.node ("a")));
    EXPECT_EQ (f.library.selected(), root);

    // In the left square the folder opens and closes; the selection stays.
    f.host.click (folder, { 10, 10 }, left);
    EXPECT_TRUE (DirectoryModel::IsDirOpen (f.library.node ("a")));
    EXPECT_EQ (f.library.selected(), root);

    // On its name the folder is selected, and nothing is loaded.
    f.host.click (folder, { 100, 10 }, left);
    EXPECT_EQ (f.library.selected(), f.library.node ("a"));
    EXPECT_TRUE (folder.isSelected());
    EXPECT_EQ (f.library.currentName(), "init");

    // A file is selected and loaded wherever it is clicked.
    auto& file = f.row ("one.nimbrel");
    // At x 5 a folder would toggle; a file has nothing to toggle, so the click must load it.
    f.host.click (file, { 5, 10 }, left);
    EXPECT_EQ (f.library.selected(), f.library.node ("one.nimbrel"));
    EXPECT_TRUE (file.isSelected());
    // Selecting the file has to clear the folder's selection, because one row is selected at a
    // time.
    EXPECT_FALSE (folder.isSelected());
    EXPECT_EQ (f.library.currentName(), "one");
    EXPECT_FLOAT_EQ (f.library.value ("Macro_1"), 0.75f);
}

// The usual case on Linux: nothing installs a system folder.
TEST (PresetPopup, ShowsAndLoadsTheUserPresetsWithoutASystemFolder)
{
    PopupFixture f ({ "user/one.nimbrel", "user/sub/two.nimbrel" }, false);
    f.library.folders.folder.write ("user/one.nimbrel", nrltest::stateSetting ("Macro_1", 0.25f));
    f.library.folders.folder.write ("user/sub/two.nimbrel", nrltest::stateSetting ("Macro_1", 0.75f));
    auto& popup = f.open();
    auto& tree = popup.getTreeView();

    f.host.click (f.row ("user"), { 10, 10 }, left);
    // The outer folder has to be opened first, since the row of sub has empty bounds until then
    // and could not be clicked.
    f.host.click (f.row ("sub"), { 10, 10 }, left);
    ASSERT_TRUE (DirectoryModel::IsDirOpen (f.library.node ("sub")));

    // Every row laid out lies inside the tree, which the viewport shows.
    for (const auto* type : { "user", "one.nimbrel", "sub", "two.nimbrel" })
    {
        EXPECT_EQ (f.row (type).getHeight(), 30) << type;
        // A row past the tree's bottom edge could not be scrolled to, which would happen if the
        // tree's height counted fewer rows than are laid out.
        EXPECT_LE (f.row (type).getBottom(), tree.getHeight()) << type;
    }

    nrltest::writeSnapshot (nrltest::snapshot (popup), "PresetPopupWithoutSystemFolder");

    const struct
    {
        const char* type;
        const char* name;
        // The two values differ, so the second load is visible as a change from the first.
        float value;
    } loads[] = { { "two.nimbrel", "two", 0.75f }, { "one.nimbrel", "one", 0.25f } };

    for (const auto& load : loads)
    {
        f.host.click (f.row (load.type), { 100, 10 }, left);
        EXPECT_EQ (f.library.selected(), f.library.node (load.type));
        EXPECT_EQ (f.library.currentName(), load.name);
        EXPECT_FLOAT_EQ (f.library.value ("Macro_1"), load.value);
    }
}

TEST (PresetPopup, ShowsTheSelectedPresetAtOnceAndPaintsRows)
{
    PopupFixture f ({ "system/a/one.nimbrel", "system/a/two.nimbrel", "system/three.nimbrel", "user/mine.nimbrel" });
    DirectoryModel::SetDirOpen (f.library.node ("a"), true);
    // The folder is opened and the preset selected before the popup exists, so the popup has to
    // show both on its own when it is built.
    f.library.folders.select ("two.nimbrel");
    auto& popup = f.open();

    auto& selected = f.row ("two.nimbrel");
    EXPECT_TRUE (selected.isSelected());
    EXPECT_FALSE (f.row ("one.nimbrel").isSelected());

    const auto image = nrltest::snapshot (popup);
    nrltest::writeSnapshot (image, "PresetPopup");
    const auto normal = nrl::Colours::get (&selected, nrl::Colours::Normal);
    const auto at = [&] (PresetTreeViewItem& row, int x, int y)
    {
        // The snapshot is in the popup's coordinates, so a point in a row is translated before the
        // pixel is read.
        return image.getPixelAt (popup.getLocalPoint (&row, juce::Point<int> (x, y)).x, popup.getLocalPoint (&row, juce::Point<int> (x, y)).y);
    };
    // Colours are layered as they are painted: the popup's background first, then the row's own
    // fill. A selected row adds the theme colour at alpha 0xD9, a plain row the background colour
    // once more.
    const auto behind = juce::Colours::transparentBlack.overlaidWith (nrl::Colours::PopupBackground);
    EXPECT_TRUE (nrltest::sameColour (at (selected, selected.getWidth() - 3, 2), behind.overlaidWith (normal.withAlpha ((juce::uint8) 0xD9)), 3))
        << "selected row in the theme colour";
    EXPECT_TRUE (nrltest::sameColour (at (f.row ("one.nimbrel"), f.row ("one.nimbrel").getWidth() - 3, 2),
                                      behind.overlaidWith (nrl::Colours::PopupBackground), 3));
    // An open folder's triangle points down: filled at the top middle of
    // its square; a closed one's points right: filled at the left middle.
    EXPECT_TRUE (nrltest::sameHue (at (f.row ("a"), 15, 12), normal));
    EXPECT_TRUE (nrltest::sameHue (at (f.row ("user"), 12, 15), normal)) << "closed user folder";
}

// Rows of names that are no valid UTF-8 show every stray byte in characters
// that the embedded font draws, and look-alike names read differently.
TEST (PresetPopup, RowsShowNamesThatAreNoUtf8InFull)
{
    // The editor's typeface, as the editor installs it.
    struct EmbeddedFont
    {
        EmbeddedFont()
        {
            juce::LookAndFeel::getDefaultLookAndFeel().setDefaultSansSerifTypeface (
                juce::Typeface::createSystemTypefaceFor (NimbrelFonts::Inconsolata_ttf, (size_t) NimbrelFonts::Inconsolata_ttfSize));
        }

        // Puts the default typeface back, because the look and feel is shared by the whole process
        // and later tests would otherwise draw with this font.
        ~EmbeddedFont() { juce::LookAndFeel::getDefaultLookAndFeel().setDefaultSansSerifTypeface (nullptr); }
    } font;

    // The first name has no stray byte and serves as the measure for the second. The last two
    // differ in that byte alone.
    const std::string names[] = { "caf.nimbrel", "caf\xe9.nimbrel", "\xff\xfe.nimbrel", "a\xff.nimbrel", "a\xfe.nimbrel" };
    PopupFixture f ({});

    // Written through the standard library, which passes the bytes of the name on as they are; a
    // juce::String holds text and could not carry a lone 0xE9.
    for (const auto& name : names)
        std::ofstream (f.library.folders.folder.path ({}).string() + "/user/" + name, std::ios::binary) << "<state/>";

    auto user = f.library.node ("user");
    ASSERT_TRUE (orvtest::pumpUntil ([&] { return user.getNumChildren() == (int) std::size (names); }));
    DirectoryModel::SetDirOpen (user, true);
    auto& popup = f.open();

    const auto image = nrltest::snapshot (popup);
    nrltest::writeSnapshot (image, "PresetPopupNamesThatAreNoUtf8");

    // The rightmost column in which the row's name area holds ink, relative
    // to where the name starts; 0 when it holds none.
    const auto inkEnd = [&] (const std::string& name)
    {
        // The tree knows the file by the readable text made from its name, not by the raw bytes,
        // so the lookup has to convert it the same way.
        auto& row = f.row (DirectoryModel::TextOfPath (name));
        const auto bounds = popup.getLocalArea (&row, row.getLocalBounds());
        // A pixel near the right edge is taken as the row's background, which presumes that no
        // name reaches that far.
        const auto background = image.getPixelAt (bounds.getRight() - 3, bounds.getY() + 2);
        // Skips the square at the left of the row, which is as wide as the row is high, so that
        // nothing drawn there counts as ink.
        const auto start = bounds.getX() + std::min (bounds.getWidth(), bounds.getHeight());
        int end = 0;

        for (int x = start; x < bounds.getRight(); ++x)
            for (int y = bounds.getY(); y < bounds.getBottom(); ++y)
                if (! nrltest::sameColour (image.getPixelAt (x, y), background, 40))
                    end = x - start + 1;

        return end;
    };

    // The byte appears as a backslash, an x and two hexadecimal digits, all of them plain ASCII.
    EXPECT_EQ (f.library.node (DirectoryModel::TextOfPath (names[1]))[orv::NameUpdateHandler::Key].toString(), "caf\\xE9");
    // Four more characters must widen the name clearly; the 10 pixels keep a small difference in
    // edge smoothing from passing as text.
    EXPECT_GT (inkEnd (names[1]), inkEnd (names[0]) + 10) << "the stray byte is drawn after caf";
    EXPECT_GT (inkEnd (names[2]), 10) << "a name of stray bytes alone is drawn";

    const auto rowImage = [&] (const std::string& name)
    {
        auto& row = f.row (DirectoryModel::TextOfPath (name));
        return image.getClippedImage (popup.getLocalArea (&row, row.getLocalBounds()));
    };
    EXPECT_GT (nrltest::differingPixels (rowImage (names[3]), rowImage (names[4])), 0) << "look-alike names read differently";
}

TEST (PresetPopup, ArrowKeysMoveTheSelection)
{
    PopupFixture f ({ "system/one.nimbrel" });
    f.library.folders.folder.write ("system/one.nimbrel", nrltest::stateSetting ("Macro_1", 0.5f));
    auto& popup = f.open();
    // The listener is called directly, so the test does not depend on which component has the
    // keyboard focus.
    auto& keys = dynamic_cast<juce::KeyListener&> (popup.getTreeView());

    // With nothing selected yet, the first press of the down key goes to the first preset and
    // loads it as a click would.
    EXPECT_TRUE (keys.keyPressed (juce::KeyPress (juce::KeyPress::downKey), &popup.getTreeView()));
    EXPECT_EQ (f.library.selected(), f.library.node ("one.nimbrel"));
    EXPECT_EQ (f.library.currentName(), "one");
    // Returning false tells JUCE that the key was not used, so that it can be offered to other
    // components.
    EXPECT_FALSE (keys.keyPressed (juce::KeyPress ('a'), &popup.getTreeView()));
}

TEST (PresetPopup, SaveDialogAsksBeforeReplacingAndSavesAPreset)
{
    PopupFixture f ({ "system/one.nimbrel" });
    auto& popup = f.open();
    // Moves a parameter, so that there is a changed state to save.
    f.library.data.getParameter ("Macro_1")->setValueNotifyingHost (0.25f);

    f.host.click (buttonWithText (popup, "save"));
    ASSERT_EQ (f.desktop.dialogs.size(), 1u);
    const auto& dialog = f.desktop.dialogs[0];
    EXPECT_EQ (dialog.title, "Save Preset");
    EXPECT_EQ (dialog.initialLocation, PresetModel::GetUserPresetDirectory());
    EXPECT_EQ (dialog.filePattern, "*.nimbrel");
    // The flags are bits in one number, so each is tested by masking.
    EXPECT_NE (dialog.flags & juce::FileBrowserComponent::saveMode, 0);
    EXPECT_NE (dialog.flags & juce::FileBrowserComponent::warnAboutOverwriting, 0);
    EXPECT_NE (dialog.flags & juce::FileBrowserComponent::canSelectFiles, 0) << "the presets are listed and can be picked";

    // Cancelled: the empty path requested, which the model only removes;
    // nothing written, the name unchanged.
    struct RequestRecord : juce::ValueTree::Listener
    {
        void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override
        {
            // JUCE also calls this when a property is removed. Checking that the property is
            // present keeps the model's removal of the request out of the record.
            if (property == PresetModel::RequestWriteToPath && tree.hasProperty (property))
                paths.push_back (tree[property].toString().toStdString());
        }

        std::vector<std::string> paths;
    } requests;
    // JUCE ties a listener to the particular ValueTree object it was added to, so a named copy is
    // kept until the listener is removed.
    auto tree = f.library.tree();
    tree.addListener (&requests);
    f.desktop.finishDialog ({});
    tree.removeListener (&requests);
    EXPECT_EQ (requests.paths, (std::vector<std::string> { "" }));
    EXPECT_FALSE (f.library.tree().hasProperty (PresetModel::RequestWriteToPath));
    EXPECT_EQ (f.library.currentName(), "init");
    EXPECT_EQ (f.library.folders.folder.file ("user").getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);

    // Completed after the popup has gone: saved under the name chosen with
    // the extension added, then found by the watcher and selected.
    f.host.click (buttonWithText (popup, "save"));
    // The dialog is still open when the popup goes, so finishing the save must not depend on the
    // popup.
    f.popup.reset();
    const auto target = f.library.folders.folder.file ("user/mine.nimbrel");
    f.desktop.finishDialog (f.library.folders.folder.file ("user/mine"));
    EXPECT_TRUE (target.existsAsFile());
    EXPECT_TRUE (target.loadFileAsString().contains ("Macro_1"));
    EXPECT_EQ (f.library.currentName(), "mine");
    // The name changes at once, but the node exists only after the watcher has seen the new file,
    // so the selection has to be waited for.
    EXPECT_TRUE (orvtest::pumpUntil ([&] { return f.library.selected() == f.library.node ("mine.nimbrel"); }));
    EXPECT_TRUE (f.library.alerts.empty());
    EXPECT_TRUE (f.desktop.questions.empty()) << "nothing was in the way";
}

// The dialog asks about the name as typed; the preset that the added
// extension names is asked about once the dialog has ended.
TEST (PresetPopup, SaveAsksBeforeReplacingThePresetThatTheExtensionNames)
{
    const struct
    {
        const char* name;
        const char* chosen;
        // Whether the popup itself must ask, which is the case only when adding the extension
        // leads to a file that already exists.
        bool asked;
        bool overwrite;
        bool written;
    } cases[] = {
        { "DeclinedLeavesThePreset", "user/Mine", true, false, false },
        { "AcceptedReplacesIt", "user/Mine", true, true, true },
        { "WithTheExtensionTheDialogHasAsked", "user/Mine.nimbrel", false, false, true },
        { "NothingInTheWay", "user/Other", false, false, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        PopupFixture f ({});
        const auto existing = f.library.folders.folder.write ("user/Mine.nimbrel", "<state/>");
        auto& popup = f.open();
        f.library.data.getParameter ("Macro_1")->setValueNotifyingHost (0.25f);
        // The file that is really written: user/Mine becomes user/Mine.nimbrel, and a name that
        // already has the extension stays as it is.
        const auto target = PresetModel::PresetFileFor (f.library.folders.folder.file (c.chosen));

        f.host.click (buttonWithText (popup, "save"));
        f.desktop.finishDialog (f.library.folders.folder.file (c.chosen));
        // Stops here on a mismatch, since the first question is read below.
        ASSERT_EQ (f.desktop.questions.size(), c.asked ? 1u : 0u);

        if (c.asked)
        {
            const auto& question = f.desktop.questions[0];
            EXPECT_EQ (question.title, "File already exists");
            EXPECT_TRUE (question.message.contains (existing.getFullPathName())) << question.message;
            EXPECT_EQ (question.yes, "Overwrite");
            EXPECT_EQ (question.no, "Cancel");
            EXPECT_EQ (existing.loadFileAsString(), "<state/>") << "nothing written before the answer";
            f.desktop.answer (c.overwrite);
        }

        // The file that was there holds an empty state without Macro_1, so finding that name shows
        // that it was replaced.
        EXPECT_EQ (target.loadFileAsString().contains ("Macro_1"), c.written);
        EXPECT_EQ (f.library.currentName(), c.written ? target.getFileNameWithoutExtension() : juce::String ("init"));
        EXPECT_FALSE (f.library.tree().hasProperty (PresetModel::RequestWriteToPath));
        // Removing the extension leads to the same bare path for user/Mine and user/Mine.nimbrel,
        // so both ways of typing the name are covered.
        EXPECT_FALSE (f.library.folders.folder.file (c.chosen).withFileExtension ({}).existsAsFile()) << "nothing under the name as typed";
    }
}

TEST (PresetPopup, FolderButtonCreatesTheUserFolderBeforeRevealingIt)
{
    PopupFixture f ({});
    auto& popup = f.open();
    const auto folder = PresetModel::GetUserPresetDirectory();
    // The folder must not exist yet, or the click would not show that the button creates it.
    ASSERT_FALSE (folder.exists());

    f.host.click (*popup.getChildComponent (1));
    EXPECT_TRUE (folder.isDirectory());
    // The second click finds the folder in place and must still reveal it, which is why the list
    // holds it twice.
    f.host.click (*popup.getChildComponent (1));
    EXPECT_EQ (f.desktop.revealed, (std::vector<juce::File> { folder, folder }));
}

TEST (PresetPopup, InitResetsEveryParameterAndTheName)
{
    PopupFixture f ({ "system/one.nimbrel" });
    auto& popup = f.open();
    f.library.folders.select ("one.nimbrel");
    auto* macro = f.library.data.getParameter ("Macro_1");
    // Moves the parameter 0.3 away from its default, so that the reset has something to undo.
    macro->setValueNotifyingHost (macro->getDefaultValue() + 0.3f);

    f.host.click (buttonWithText (popup, "init"));
    EXPECT_FLOAT_EQ (macro->getValue(), macro->getDefaultValue());
    EXPECT_EQ (f.library.currentName(), "init");
}

} // namespace
