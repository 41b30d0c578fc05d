/*
 * Drives the preset bar through clicks in a host window and direct calls of button handlers, then
 * checks what came of it. The fixture builds a library from relative paths, puts a panel in the
 * host and adds the selector to it; a test then picks a button by its Part. Selection, preset name
 * and parameter values are read from the library, not from the selector, so an arrow step counts
 * only once it shows there. Files that come or go on disk, and popups that close, are checked only
 * after the message loop has run.
 */
#include <gtest/gtest.h>

#include "gui/popups/ModulationsOverlay.h"
#include "gui/presets/PresetPopup.h"
#include "gui/presets/PresetSelector.h"
#include "support/FakeDesktop.h"
#include "support/PenHost.h"
#include "support/PresetLibrary.h"
#include "support/TooltipReader.h"

namespace
{
using nrl::PresetModel;
using orv::DirectoryModel;

// The values index getButtons() and the table of expected bounds, so their order must match the
// order in which the selector hands out its buttons. That is not the order on screen: Init stands
// left of Save (x 434 against 460) but comes after it here.
enum Part
{
    Previous,
    Next,
    Name,
    Save,
    Init,
    Modulations
};

// The bar in a 1000 x 920 panel of an editor, where the main panel puts it.
struct SelectorFixture
{
    // The selector is built last, on a library that is already filled and a panel that already has
    // its size. A test that needs the tree changed before the selector exists cannot use this
    // fixture.
    explicit SelectorFixture (std::initializer_list<const char*> files, bool withSystemFolder = true)
        : library (files, withSystemFolder)
    {
        host.place (panel, { 0, 0, 1000, 920 });
        selector = std::make_unique<nrl::PresetSelector> (library.data);
        selector->addTo (&panel);
        selector->setBounds ({ 6, 72, 500, 35 });
    }

    // The index is not checked, so a Part beyond the selector's buttons would be undefined
    // behaviour.
    juce::Button& button (Part part) { return *selector->getButtons()[(size_t) part]; }
    void click (Part part) { host.click (button (part)); }

    /** Which folders are open, as text. */
    std::string openFolders() const { return openFolders (library.tree()); }

    // Walks the tree parents first and adds the type name of each open folder with a space after
    // it, so system with an open a inside gives "system a ". Two equal strings mean that the same
    // folders are open in the same order.
    static std::string openFolders (const juce::ValueTree& node)
    {
        std::string text = DirectoryModel::IsDirOpen (node) ? node.getType().toString().toStdString() + " " : "";
        for (const auto& child : node)
            text += openFolders (child);
        return text;
    }

    // Members are destroyed from the bottom up: the selector goes before the panel it was added to
    // and before the library whose data it was given. Moving it further up would leave it with
    // references to objects already gone.
    nrltest::FakeDesktop desktop;
    nrltest::PresetLibrary library;
    nrltest::PenHost host { 1000, 920 };
    juce::Component panel;
    std::unique_ptr<nrl::PresetSelector> selector;
};

TEST (PresetSelector, LaysOutArrowsNameAndIcons)
{
    SelectorFixture f ({});
    // In the order of Part. The bar runs from x 6 to 506: arrows of 35 at either side of the name
    // (41 + 358 = 399), then icons of 20 every 26 pixels from 434, the last ending at 506. Icons
    // sit 7 pixels down, half of 35 - 20 rounded down.
    const juce::Rectangle<int> expected[] = {
        { 6, 72, 35, 35 }, { 399, 72, 35, 35 }, { 41, 72, 358, 35 }, { 460, 79, 20, 20 }, { 434, 79, 20, 20 }, { 486, 79, 20, 20 },
    };

    for (int part = Previous; part <= Modulations; ++part)
    {
        // getBounds() is relative to the parent, so the expected numbers hold only if the buttons
        // are direct children of the panel, which the next check makes sure of.
        EXPECT_EQ (f.button ((Part) part).getBounds(), expected[part]) << part;
        EXPECT_EQ (f.button ((Part) part).getParentComponent(), &f.panel) << part;
    }
}

TEST (PresetSelector, IconsExplainThemselves)
{
    SelectorFixture f ({});
    const struct
    {
        Part part;
        const char* text;
    } cases[] = {
        { Save, "Save current configuration as a preset" },
        { Init, "Load init preset" },
        { Modulations, "View all assigned modulations" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (nrltest::tooltipOver (f.host, f.library.data, f.button (c.part)), c.text) << c.part;
}

// The browser cannot show what a scan's bounds left out: the name, which
// opens it, says so, and says nothing about a whole library.
TEST (PresetSelector, NameTellsWhenTheLibraryWasCut)
{
    // Both states are needed: a tooltip shown regardless would pass the cut case alone, and one
    // never shown would pass the other.
    for (const auto cut : { false, true })
    {
        nrltest::FakeDesktop desktop;
        nrltest::PresetLibrary library ({ "user/a.nimbrel" });

        // The mark is on the tree before the selector is constructed, so this covers a cut known
        // from the start, not one that arrives while the bar is showing.
        if (cut)
            library.tree().setProperty (PresetModel::LibraryCut, true, nullptr);

        nrltest::PenHost host { 1000, 920 };
        juce::Component panel;
        host.place (panel, { 0, 0, 1000, 920 });
        nrl::PresetSelector selector (library.data);
        selector.addTo (&panel);
        selector.setBounds ({ 6, 72, 500, 35 });

        EXPECT_EQ (nrltest::tooltipOver (host, library.data, *selector.getButtons()[Name]),
                   cut ? nrl::PresetSelector::LibraryCutTooltip : "") << cut;
    }
}

TEST (PresetSelector, NameFollowsTheCurrentPreset)
{
    SelectorFixture f ({ "system/one.nimbrel" });
    // Gives the file a state that can be loaded before it is selected; the name shows the file
    // name without its extension.
    f.library.folders.folder.write ("system/one.nimbrel", nrltest::stateSetting ("Macro_1", 0.5f));
    EXPECT_EQ (f.button (Name).getButtonText(), "init");

    f.library.folders.select ("one.nimbrel");
    EXPECT_EQ (f.button (Name).getButtonText(), "one");
}

// The arrows visit every preset in the tree's order, through closed and
// open folders, and go round past either end.
TEST (PresetSelector, ArrowsStepAcrossFoldersAndWrap)
{
    SelectorFixture f ({ "system/a/one.nimbrel", "system/a/deep/two.nimbrel", "system/b/three.nimbrel", "system/four.nimbrel",
                         "user/five.nimbrel", "user/sub/six.nimbrel" });
    const auto files = f.library.files();
    ASSERT_EQ (files.size(), 6u);
    // Each file gets its own value, 0.1 for the first up to 0.6 for the sixth, so Macro_1 tells
    // which file was really loaded and not just which node was selected.
    for (size_t i = 0; i < files.size(); ++i)
        ASSERT_TRUE (juce::File (files[i].getProperty (orv::PathUpdateHandler::Key).toString())
                         .replaceWithText (nrltest::stateSetting ("Macro_1", 0.1f * (float) (i + 1))));

    // Forward from the root, opening every folder on the way.
    for (size_t i = 0; i < files.size(); ++i)
    {
        // The assertion on the selection stops the test at the first wrong step, since every later
        // step starts from where this one ended.
        f.click (Next);
        ASSERT_EQ (f.library.selected(), files[i]) << i;
        EXPECT_EQ (f.library.currentName(), files[i].getProperty (orv::NameUpdateHandler::Key).toString());
        EXPECT_FLOAT_EQ (f.library.value ("Macro_1"), 0.1f * (float) (i + 1));
    }

    f.click (Next);
    EXPECT_EQ (f.library.selected(), files[0]) << "past the last preset: the first";

    // Back again from the first: the root, which loads nothing.
    f.click (Previous);
    // The root is selected but is no preset, so the name stays that of the first file, the last
    // one loaded.
    EXPECT_EQ (f.library.selected(), f.library.tree());
    EXPECT_EQ (f.library.currentName(), files[0].getProperty (orv::NameUpdateHandler::Key).toString());

    // Previous does not enter closed folders, so this way back relies on the forward pass having
    // opened them all. The loop lowers i before its body runs: with six files it expects indices
    // 4, 3, 2, 1, 0 in five clicks.
    f.library.folders.select (files.back().getType().toString());
    for (size_t i = files.size() - 1; i-- > 0;)
    {
        f.click (Previous);
        ASSERT_EQ (f.library.selected(), files[i]) << i;
    }
}

TEST (PresetSelector, PreviousStepsOverClosedFoldersWithoutEnteringThem)
{
    SelectorFixture f ({ "system/a/one.nimbrel", "user/five.nimbrel" });
    // Leaves a closed inside the open system. Going up from five.nimbrel, the step finds only
    // folders: user, a, system. With a open it would meet one.nimbrel on the way.
    f.library.folders.openOnly ({ "system", "user" });
    f.library.folders.select ("five.nimbrel");

    f.click (Previous);
    EXPECT_FALSE (DirectoryModel::IsDirOpen (f.library.node ("a")));
    EXPECT_EQ (f.library.selected(), f.library.tree()) << "over user and the closed a, up to the root";
}

// Nothing installs a system folder on most machines; the user's presets
// must be reached all the same.
TEST (PresetSelector, ArrowsReachTheUserPresetsWithoutASystemFolder)
{
    SelectorFixture f ({ "user/five.nimbrel", "user/sub/six.nimbrel" }, false);
    const auto files = f.library.files();
    ASSERT_EQ (files.size(), 2u);

    for (size_t i = 0; i < files.size(); ++i)
    {
        // The file is written just before the click that loads it: 0.25 for the first, 0.5 for the
        // second.
        ASSERT_TRUE (juce::File (files[i].getProperty (orv::PathUpdateHandler::Key).toString())
                         .replaceWithText (nrltest::stateSetting ("Macro_1", 0.25f * (float) (i + 1))));
        f.click (Next);
        ASSERT_EQ (f.library.selected(), files[i]) << i;
        EXPECT_FLOAT_EQ (f.library.value ("Macro_1"), 0.25f * (float) (i + 1));
    }

    // The loop ended on the second file. One step back gives the first, one forward the second
    // again, and the next one wraps.
    f.click (Previous);
    EXPECT_EQ (f.library.selected(), files[0]);
    f.click (Next);
    f.click (Next);
    EXPECT_EQ (f.library.selected(), files[0]) << "past the last preset: the first";
}

// Without a preset to land on, a step stops where it started and changes
// nothing, rather than going round the tree for ever.
TEST (PresetSelector, ArrowsWithNoReachablePresetChangeNothing)
{
    const struct
    {
        const char* name;
        bool withSystemFolder;
        bool makeFolders;
    } cases[] = {
        { "EmptyLibrary", true, false },
        { "OnlyFolders", true, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Created anew for each case, so folders made in one do not show up in the next.
        std::unique_ptr<SelectorFixture> f;

        f = std::make_unique<SelectorFixture> (std::initializer_list<const char*> {}, c.withSystemFolder);

        if (c.makeFolders)
        {
            // Folders show once a preset arrives in them, and stay when it goes.
            auto& folder = f->library.folders.folder;
            // The list keeps both returned files for as long as it is in scope, so they can still
            // be deleted below, after the wait.
            const auto presets = { folder.write ("system/a/x.nimbrel", "<state/>"), folder.write ("user/b/y.nimbrel", "<state/>") };
            ASSERT_TRUE (orvtest::pumpUntil ([&] { return f->library.node ("x.nimbrel").isValid() && f->library.node ("y.nimbrel").isValid(); }));

            for (const auto& preset : presets)
                preset.deleteFile();

            // The nodes go only once the tree has taken in the deletion. Clicking earlier could
            // still land on a preset that is about to disappear.
            ASSERT_TRUE (orvtest::pumpUntil ([&] { return ! f->library.node ("x.nimbrel").isValid() && ! f->library.node ("y.nimbrel").isValid(); }));
            ASSERT_TRUE (f->library.node ("a").isValid() && f->library.node ("b").isValid());
        }

        // The place to return to is read, not assumed, and the open folders with it: a search that
        // opened folders on its way and found nothing must not leave them open.
        const auto start = f->library.selected();
        const auto folders = f->openFolders();

        // No click is allowed to move the selection, so each begins where the first did. Next
        // comes again after Previous to catch state left behind by a failed step.
        for (auto part : { Next, Previous, Next })
        {
            f->click (part);
            EXPECT_EQ (f->library.selected(), start) << part;
            EXPECT_EQ (f->openFolders(), folders) << part;
            EXPECT_EQ (f->library.currentName(), "init") << part;
        }
    }
}

// Deleting the selected preset's file takes its node out of the tree; the
// arrows then start again as on a library where nothing was selected.
TEST (PresetSelector, ArrowsStartAgainAfterTheSelectedPresetIsDeleted)
{
    const struct
    {
        Part first;
        int expected; // index into the remaining files; -1 for the root
    } cases[] = {
        { Next, 0 },
        { Previous, -1 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.first);
        SelectorFixture f ({ "system/one.nimbrel", "system/two.nimbrel", "user/three.nimbrel" });
        for (const auto* file : { "system/one.nimbrel", "system/two.nimbrel", "user/three.nimbrel" })
            f.library.folders.folder.write (file, nrltest::stateSetting ("Macro_1", 0.5f));
        f.library.folders.select ("two.nimbrel");
        ASSERT_EQ (f.library.selected(), f.library.node ("two.nimbrel"));

        ASSERT_TRUE (f.library.folders.folder.file ("system/two.nimbrel").deleteFile());
        // Waits for the node to leave the tree, because deleting the file alone does not change
        // the selection at once. The list of files is read after that, so its indices count only
        // one.nimbrel and three.nimbrel.
        ASSERT_TRUE (orvtest::pumpUntil ([&] { return ! f.library.node ("two.nimbrel").isValid(); }, 10000));
        const auto files = f.library.files();
        ASSERT_EQ (files.size(), 2u);

        f.click (c.first);
        EXPECT_EQ (f.library.selected(), c.expected < 0 ? f.library.tree() : files[(size_t) c.expected]);

        // From there on the arrows step as always.
        f.click (Next);
        // One step on from either start: after Next the selection was file 0, so this gives file
        // 1; after Previous it was the root, so this gives file 0.
        EXPECT_EQ (f.library.selected(), files[c.expected < 0 ? 0 : 1]);
        EXPECT_EQ (f.library.currentName(), files[c.expected < 0 ? 0 : 1].getProperty (orv::NameUpdateHandler::Key).toString());
    }
}

TEST (PresetSelector, NameOpensOnePresetBrowserOverThePanel)
{
    SelectorFixture f ({ "system/one.nimbrel" });
    f.click (Name);
    auto* popup = f.host.find<nrl::PresetPopup>();
    ASSERT_NE (popup, nullptr);
    // The 1000 x 920 panel less 50 pixels on every side: 1000 - 100 = 900 and 920 - 100 = 820.
    EXPECT_EQ (popup->getBounds(), juce::Rectangle<int> (50, 50, 900, 820));

    // While it is open the name does nothing.
    f.button (Name).onClick();
    // The popup now covers most of the name, hence the direct call to its handler. The children
    // are counted because find returns a single popup and could not tell one from two.
    int browsers = 0;
    for (auto* child : f.host.getChildren())
        browsers += dynamic_cast<nrl::PresetPopup*> (child) != nullptr ? 1 : 0;
    EXPECT_EQ (browsers, 1);

    // A press beside it closes it; the next click opens a fresh one.
    f.host.click (f.host, { 10, 10 });
    // The popup is expected to be gone only after the loop has run. The point (10, 10) lies
    // outside it, as it begins at (50, 50).
    f.host.runMessageLoop();
    ASSERT_EQ (f.host.find<nrl::PresetPopup>(), nullptr);
    f.click (Name);
    EXPECT_NE (f.host.find<nrl::PresetPopup>(), nullptr);
}

TEST (PresetSelector, ModulationsButtonTogglesTheOverlay)
{
    SelectorFixture f ({});
    f.click (Modulations);
    auto* overlay = f.host.find<nrl::ModulationsOverlay>();
    ASSERT_NE (overlay, nullptr);
    EXPECT_EQ (overlay->getBounds(), f.panel.getBounds());
    EXPECT_EQ (f.library.data.getUiModel().getProperty (nrl::UiModel::Tooltip).toString(), "Showing all assigned modulations");

    f.click (Modulations);
    // As with the browser, the overlay's absence is checked after the message loop, its presence
    // right after the click.
    f.host.runMessageLoop();
    EXPECT_EQ (f.host.find<nrl::ModulationsOverlay>(), nullptr);

    // The button's own toggle, as when the overlay lets the click through.
    f.button (Modulations).onClick();
    ASSERT_NE (f.host.find<nrl::ModulationsOverlay>(), nullptr);
    f.button (Modulations).onClick();
    f.host.runMessageLoop();
    EXPECT_EQ (f.host.find<nrl::ModulationsOverlay>(), nullptr);
}

TEST (PresetSelector, IconsLoadInitAndSave)
{
    SelectorFixture f ({ "system/one.nimbrel" });
    f.library.folders.select ("one.nimbrel");
    auto* macro = f.library.data.getParameter ("Macro_1");
    // Moves the parameter off its default first; otherwise Init could do nothing and the check
    // would still pass.
    macro->setValueNotifyingHost (macro->getDefaultValue() + 0.3f);

    f.click (Init);
    EXPECT_FLOAT_EQ (macro->getValue(), macro->getDefaultValue());
    EXPECT_EQ (f.library.currentName(), "init");

    f.click (Save);
    // Save opens a dialog and writes nothing yet. The file and the new name are there once the
    // dialog is finished with a chosen path.
    ASSERT_EQ (f.desktop.dialogs.size(), 1u);
    f.desktop.finishDialog (f.library.folders.folder.file ("user/saved.nimbrel"));
    EXPECT_TRUE (f.library.folders.folder.file ("user/saved.nimbrel").existsAsFile());
    EXPECT_EQ (f.button (Name).getButtonText(), "saved");
}

} // namespace
