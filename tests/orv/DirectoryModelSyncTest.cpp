/*
 * Holds a DirectoryModel's tree against the disk while a DirectoryModelSync keeps the two
 * together. Some tests feed events to the sync by hand, so their number and order are fixed;
 * others change real files and let the watcher find out. A change given to handleFileAction is
 * posted and reaches the tree when the message loop runs, so those tests wait with pumpUntil,
 * while messageThreadHandleFileAction applies it at once. The last tests end the sync while
 * changes are still on their way and bound a scan that a link leads out to the whole disk.
 */
#include <gtest/gtest.h>

#include "orv/TestFolder.h"
#include "orv/TreeDump.h"

#include <set>
#include <sys/vfs.h>

namespace
{
using orv::DirectoryModel;
using orv::FileAction;

// A model, its handlers and its sync in one object, so that a test can scan and watch a folder in
// one line and still end the sync before the model.
struct SyncedModel
{
    /** With oneWalk, scanned and watched in one walk, as the preset library
        is; else scanned, then watched. */
    explicit SyncedModel (const juce::File& root, orv::FileWatcher::Options options = {}, bool oneWalk = false)
        : sync (std::make_unique<orv::DirectoryModelSync> (options))
    {
        // The handlers come before the scan, so that the nodes it makes already carry the name and
        // path the tests read back.
        model.addUpdateHandler (&names);
        model.addUpdateHandler (&paths);

        if (oneWalk)
        {
            // This way leaves watchId at -1, so tests that hand the id to the sync need the
            // two-step form below.
            sync->scanAndSync ({ { &model, root } }, nullptr, nullptr);
            return;
        }

        model.initialize (root, nullptr);
        watchId = sync->syncModel (model, nullptr);
    }

    DirectoryModel model;
    orv::NameUpdateHandler names;
    orv::PathUpdateHandler paths;
    // Declared after the model and the handlers, so it is destroyed before them. It is held by
    // pointer so that a test can end it early and go on reading the tree.
    std::unique_ptr<orv::DirectoryModelSync> sync;
    orv::WatchId watchId = -1;
};

struct Call
{
    std::string dir; // relative to the root, ending with "/" or empty
    std::string filename;
    FileAction action;
    // Filled in for Moved alone, where filename is the new name and this the one it replaces, both
    // in dir.
    std::string oldFilename;
};

struct ActionCase
{
    // Becomes part of the test's name, so it must be unique among the cases and hold only letters,
    // digits and underscores.
    const char* name;
    std::vector<Call> calls;
    // Written in child order, not sorted, so that a case can tell where a node was put: moving
    // a.txt to c.txt gives root/[sub/[b.txt],c.txt], with c.txt last. A slash marks a folder, a
    // question mark a node made without its properties.
    std::string expected;
};

// GoogleTest finds this by argument lookup and prints the case's name on a failure in place of its
// raw bytes.
void PrintTo (const ActionCase& c, std::ostream* os) { *os << c.name; }

// Applied straight to the message-thread handler over a tree of
// root/[a.txt,sub/[b.txt]]; the disk is not touched, so the tree shows the
// handler's own rules.
const ActionCase actionCases[] = {
    // "new" is on disk but has no node, as when a scan's filter left it out.
    { "AddInFolderWithoutNodeFillsInTheFolder",
      { { "new/", "c.txt", FileAction::Add, "" } },
      "root/[a.txt,sub/[b.txt],new/[c.txt]]" },
    { "AddOfThatFolderLaterKeepsOneNode",
      { { "new/", "c.txt", FileAction::Add, "" }, { "", "new", FileAction::Add, "" } },
      "root/[a.txt,sub/[b.txt],new/[c.txt]]" },
    { "AddOfAnExistingNodeKeepsOneNode",
      { { "", "a.txt", FileAction::Add, "" } },
      "root/[a.txt,sub/[b.txt]]" },
    { "ModifiedWithoutNodeMakesAnEmptyOne",
      { { "", "z.txt", FileAction::Modified, "" } },
      "root/[a.txt,sub/[b.txt],z.txt?]" },
    { "DeleteRemovesTheSubtree",
      { { "", "sub", FileAction::Delete, "" } },
      "root/[a.txt]" },
    { "DeleteWithoutNodeChangesNothing",
      { { "nowhere/", "x.txt", FileAction::Delete, "" } },
      "root/[a.txt,sub/[b.txt]]" },
    { "DeleteOfTheTopRootKeepsIt",
      { { "^", "root", FileAction::Delete, "" } },
      "root/[a.txt,sub/[b.txt]]" },
    { "MovedAppendsTheNewNameLast",
      { { "", "c.txt", FileAction::Moved, "a.txt" } },
      "root/[sub/[b.txt],c.txt]" },
    { "RenameWithinAFolder",
      { { "sub/", "c.txt", FileAction::Moved, "b.txt" } },
      "root/[a.txt,sub/[c.txt]]" },
    { "UnknownActionChangesNothing",
      { { "", "a.txt", (FileAction) 9, "" } },
      "root/[a.txt,sub/[b.txt]]" },
};

class DirectoryModelSyncActions : public ::testing::TestWithParam<ActionCase>
{
};

TEST_P (DirectoryModelSyncActions, ApplyToTheTree)
{
    orvtest::TestFolder folder;
    folder.write ("root/a.txt", "");
    folder.write ("root/sub/b.txt", "");
    folder.makeFolder ("root/new");
    const auto root = folder.file ("root").getFullPathName().toStdString();
    SyncedModel synced (folder.file ("root"));

    // Put the children in a known order first.
    auto tree = synced.model.getTree();
    // The tree is a shared handle, so this empties the model itself. The node the scan made for
    // root/new goes too and is not put back below, which gives the cases a folder that is on disk
    // but not in the tree.
    tree.removeAllChildren (nullptr);

    // The start tree is built by the handler under test: a.txt, then sub, then b.txt inside it,
    // giving root/[a.txt,sub/[b.txt]].
    for (const auto& call : std::vector<Call> { { "", "a.txt", FileAction::Add, "" },
                                                { "", "sub", FileAction::Add, "" },
                                                { "sub/", "b.txt", FileAction::Add, "" } })
        synced.sync->messageThreadHandleFileAction (synced.watchId, root + "/" + call.dir, call.filename, call.action, {});

    for (const auto& call : GetParam().calls)
    {
        // "^" stands for the folder that holds the root. With the filename "root" the event then
        // names the root itself, which no path below the root could do.
        const auto dir = call.dir == "^" ? folder.get().getFullPathName().toStdString() + "/" : root + "/" + call.dir;
        // No message loop runs in this test, so changes the watcher might post cannot mix with the
        // ones applied here.
        synced.sync->messageThreadHandleFileAction (synced.watchId, dir, call.filename, call.action, call.oldFilename);
    }

    EXPECT_EQ (orvtest::dumpTree (tree, false), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P (DirectoryModel, DirectoryModelSyncActions, ::testing::ValuesIn (actionCases),
                          [] (const auto& info) { return std::string (info.param.name); });

TEST (DirectoryModelSyncEvents, IgnoresWhatIsNotItsOwn)
{
    orvtest::TestFolder folder;
    folder.write ("root/a.txt", "");
    SyncedModel synced (folder.file ("root"));
    const auto root = folder.file ("root").getFullPathName().toStdString();
    const auto before = orvtest::dumpTree (synced.model.getTree());

    // Unknown watch, a path beside the root that shares its prefix, and one
    // above it: none may reach the tree, the root node included.
    synced.sync->handleFileAction (synced.watchId + 1, root + "/", "x.txt", FileAction::Add, {});
    synced.sync->handleFileAction (synced.watchId, root + "-other/", "y.txt", FileAction::Add, {});
    synced.sync->handleFileAction (synced.watchId, folder.get().getFullPathName().toStdString() + "/", "z.txt",
                                   FileAction::Add, {});
    // Skips the posting step, so the unknown id must be turned down where changes are applied too,
    // or w.txt would show in the tree.
    synced.sync->messageThreadHandleFileAction (synced.watchId + 1, root + "/", "w.txt", FileAction::Add, {});
    // Given last, with a good id and folder. Once the marker shows, the changes given before it
    // have had their turn; without it the test could pass just because nothing had been applied
    // yet. No such file is on disk, hence the "marker?" in the dump.
    synced.sync->handleFileAction (synced.watchId, root + "/", "marker", FileAction::Modified, {});

    ASSERT_TRUE (orvtest::pumpUntil ([&] { return synced.model.getTree().getChildWithName ("marker").isValid(); }));
    EXPECT_EQ (orvtest::dumpTree (synced.model.getTree()), "root/[a.txt,marker?]") << before;
    // Looking up a path outside the root yields the root node, so an event for z.txt that got
    // through could write its own path there. The dump shows names only and would not tell.
    EXPECT_EQ (synced.model.getTree().getProperty (orv::PathUpdateHandler::Key).toString(),
               folder.file ("root").getFullPathName());
}

// A root that hangs below another tree is taken out when its folder goes, unlike the top root in
// the cases above, which has no parent and stays.
TEST (DirectoryModelSyncEvents, DeletedRootLeavesItsParent)
{
    // Like the user folder hanging below the system folder's root.
    orvtest::TestFolder folder;
    folder.write ("outer/o.txt", "");
    folder.write ("inner/i.txt", "");
    SyncedModel outer (folder.file ("outer"));
    SyncedModel inner (folder.file ("inner"));
    // From here the inner root has a parent, though each model keeps its own sync and watch.
    outer.model.getTree().appendChild (inner.model.getTree(), nullptr);

    std::filesystem::remove_all (folder.path ("inner"));

    EXPECT_TRUE (orvtest::pumpUntil ([&] { return ! inner.model.getTree().getParent().isValid(); }));
    EXPECT_EQ (orvtest::dumpTree (outer.model.getTree()), "outer/[o.txt]");
}

// After missed changes (a queue overflow) the tree follows the disk again;
// a polling watch that never looks again leaves the rescan as the only way.
TEST (DirectoryModelSyncEvents, MissedChangesRescanTheRoot)
{
    orvtest::TestFolder folder;
    folder.write ("root/a.txt", "");
    folder.write ("root/sub/b.txt", "");
    folder.write ("other/o.txt", "");
    orv::FileWatcher::Options quiet;
    quiet.backend = orv::FileWatcher::Backend::polling;
    quiet.pollInterval = std::chrono::hours (1);
    // The scan sees a.txt and sub/b.txt, which are deleted below, so the rescan has nodes to drop
    // as well as nodes to add.
    SyncedModel synced (folder.file ("root"), quiet);

    // Another model's tree hung below this one, as the user folder's is,
    // has no entry of its own on disk and must stay.
    DirectoryModel other;
    other.initialize (folder.file ("other"), nullptr);
    const auto otherId = synced.sync->syncModel (other, nullptr);
    synced.model.getTree().appendChild (other.getTree(), nullptr);

    folder.file ("root/a.txt").deleteFile();
    folder.file ("root/sub/b.txt").deleteFile();
    folder.write ("root/c.txt", "");
    folder.write ("root/new/d.txt", "");
    // The disk has changed by now but the tree has not, so this is the old state, printed if the
    // wait fails.
    const auto before = orvtest::dumpTree (synced.model.getTree());

    synced.sync->handleMissedFileActions (synced.watchId, folder.file ("root").getFullPathName().toStdString() + "/");
    // Stands for an id that no model here was given; even with a folder above both roots it must
    // change nothing.
    synced.sync->handleMissedFileActions (otherId + 1, "/");

    EXPECT_TRUE (orvtest::pumpUntil ([&]
    {
        // Against the old tree, a.txt and b.txt are gone, sub stays as an empty folder, c.txt and
        // new/d.txt are there, and the other model's tree is untouched although root/other does
        // not exist on disk.
        return orvtest::dumpTree (synced.model.getTree()) == "root/[c.txt,new/[d.txt],other/[o.txt],sub/]";
    })) << before << " -> " << orvtest::dumpTree (synced.model.getTree());
    EXPECT_EQ (synced.model.getTree().getChildWithName ("new").getChildWithName ("d.txt").getProperty (
                   orv::PathUpdateHandler::Key).toString(),
               folder.file ("root/new/d.txt").getFullPathName());
}

TEST (DirectoryModelSyncEvents, PostedChangeAfterTheSyncIsGoneDoesNothing)
{
    orvtest::TestFolder folder;
    SyncedModel synced (folder.get());
    const auto root = folder.get().getFullPathName().toStdString();

    // Only posted here. The sync is gone before the loop runs, so the message arrives with nobody
    // to apply it, and the folder, empty from the start, must still have no nodes.
    synced.sync->handleFileAction (synced.watchId, root + "/", "late.txt", FileAction::Add, {});
    synced.sync.reset();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (50);

    EXPECT_EQ (synced.model.getTree().getNumChildren(), 0);
}

struct FollowCase
{
    const char* name;
    // Runs before the scan, so what it makes is found by the walk; what change does comes after
    // the watches are set and can be learned from events alone.
    std::function<void (const orvtest::TestFolder&)> layout;
    std::function<void (const orvtest::TestFolder&)> change;
    std::string expected;
};

void PrintTo (const FollowCase& c, std::ostream* os) { *os << c.name; }

// An existing target file is replaced in the same step, which the temporary file case needs. A
// failed rename throws and so fails the test at its cause.
void rename (const orvtest::TestFolder& folder, const char* from, const char* to)
{
    std::filesystem::rename (folder.path (from), folder.path (to));
}

// Each case fixes the end state and not the events, as the two backends may see a change
// differently. In FolderMovedInShowsItsContents only the folder's own entry moves and nothing is
// written below root, so the sync has to look into the folder to find deep/q.txt.
const FollowCase followCases[] = {
    { "FileComes", [] (auto&) {}, [] (auto& f) { f.write ("root/a.txt", "a"); }, "root/[a.txt]" },
    { "FileGoes",
      [] (auto& f) { f.write ("root/a.txt", "a"); f.write ("root/b.txt", "b"); },
      [] (auto& f) { f.file ("root/a.txt").deleteFile(); },
      "root/[b.txt]" },
    { "FileRenamed",
      [] (auto& f) { f.write ("root/a.txt", "a"); },
      [] (auto& f) { rename (f, "root/a.txt", "root/b.txt"); },
      "root/[b.txt]" },
    { "NestedFoldersCome",
      [] (auto&) {},
      [] (auto& f) { f.write ("root/x/y/z.txt", "z"); },
      "root/[x/[y/[z.txt]]]" },
    { "FolderRenamedKeepsItsContents",
      [] (auto& f) { f.write ("root/old/p.txt", "p"); f.write ("root/old/deep/q.txt", "q"); },
      [] (auto& f) { rename (f, "root/old", "root/new"); },
      "root/[new/[deep/[q.txt],p.txt]]" },
    { "FolderMovedInShowsItsContents",
      [] (auto& f) { f.write ("outside/deep/q.txt", "q"); },
      [] (auto& f) { rename (f, "outside", "root/in"); },
      "root/[in/[deep/[q.txt]]]" },
    { "FolderGoes",
      [] (auto& f) { f.write ("root/gone/p.txt", "p"); f.write ("root/keep.txt", "k"); },
      [] (auto& f) { std::filesystem::remove_all (f.path ("root/gone")); },
      "root/[keep.txt]" },
    { "ReplacedThroughATemporaryFile",
      [] (auto& f) { f.write ("root/a.txt", "old"); },
      [] (auto& f)
      {
          // The temporary name may get a node for a moment; the expected tree holds a.txt alone,
          // so neither that node nor a second a.txt may be left.
          f.write ("root/.a.txt.tmp", "new");
          rename (f, "root/.a.txt.tmp", "root/a.txt");
      },
      "root/[a.txt]" },
};

class DirectoryModelSyncFollows
    : public ::testing::TestWithParam<std::tuple<orv::FileWatcher::Backend, FollowCase>>
{
};

TEST_P (DirectoryModelSyncFollows, TreeFollowsTheDisk)
{
    const auto& [backend, followCase] = GetParam();
    orvtest::TestFolder folder;
    folder.makeFolder ("root");
    followCase.layout (folder);

    orv::FileWatcher::Options options;
    options.backend = backend;
    // Has to stay well below the time pumpUntil waits, or the polling runs would give up before
    // the watcher looked again.
    options.pollInterval = std::chrono::milliseconds (40);
    SyncedModel synced (folder.file ("root"), options, true);

    followCase.change (folder);

    EXPECT_TRUE (orvtest::pumpUntil ([&] { return orvtest::dumpTree (synced.model.getTree()) == followCase.expected; }))
        << orvtest::dumpTree (synced.model.getTree());

    // Nodes made from events carry their properties like scanned ones.
    std::function<void (const juce::ValueTree&)> check = [&] (const juce::ValueTree& node)
    {
        // Catches paths that went stale: after root/old became root/new, a node still holding
        // root/old/p.txt would have the right place in the tree but name a file that does not
        // exist.
        const juce::File file (node.getProperty (orv::PathUpdateHandler::Key).toString());
        EXPECT_TRUE (file.exists()) << node.getType().toString();
        EXPECT_EQ (node.getProperty (orv::NameUpdateHandler::Key).toString(), file.getFileNameWithoutExtension());

        for (const auto& child : node)
            check (child);
    };

    check (synced.model.getTree());
}

INSTANTIATE_TEST_SUITE_P (DirectoryModel,
                          DirectoryModelSyncFollows,
                          ::testing::Combine (::testing::Values (orv::FileWatcher::Backend::native,
                                                                 orv::FileWatcher::Backend::polling),
                                              ::testing::ValuesIn (followCases)),
                          [] (const auto& info)
                          {
                              // Every case runs once per backend, 2 x 8 = 16 tests, and the prefix
                              // keeps the names apart, as in Native_FileGoes and Polling_FileGoes.
                              return std::string (std::get<0> (info.param) == orv::FileWatcher::Backend::native
                                                      ? "Native_"
                                                      : "Polling_")
                                   + std::get<1> (info.param).name;
                          });

TEST (DirectoryModelSyncLifetime, DestroyedWhileEventsArrive)
{
    orvtest::TestFolder folder;
    // Declared after the folder, so it ends before the folder does, and outside the loop, so it
    // lasts through all the rounds.
    orvtest::Churn churn (folder.get(), 3);

    for (int round = 0; round < 8; ++round)
    {
        auto synced = std::make_unique<SyncedModel> (folder.get());
        EXPECT_TRUE (orvtest::pumpUntil ([&] { return synced->model.getTree().getNumChildren() > 0; }, 1000));
        // Leaves changes posted but not yet applied behind.
        juce::Thread::sleep (20);
        // A second handle on the same nodes, to read them after the sync has gone.
        auto tree = synced->model.getTree();
        synced->sync.reset();
        // Taken after the reset, so changes applied up to then belong to the state compared
        // against, and only a later one can make a difference.
        const auto afterSync = orvtest::dumpTree (tree);
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);

        // What was posted before the sync went changes nothing any more.
        EXPECT_EQ (orvtest::dumpTree (tree), afterSync);
        synced.reset();
    }
}

} // namespace

namespace
{
// Lists a folder before the folders inside it and stops at nodes that are not folders. The model
// needs its PathUpdateHandler before the scan, or the paths would be empty.
void collectFolders (const juce::ValueTree& node, std::vector<std::string>& folders)
{
    if (! DirectoryModel::IsFolder (node))
        return;

    folders.push_back (node.getProperty (orv::PathUpdateHandler::Key).toString().toStdString());

    for (const auto& child : node)
        collectFolders (child, folders);
}

// A link to the disk's root in a watched folder: the one walk that scans and
// watches ends in a moment, cut by its bounds, sets no watch in the kernel's
// pseudo file systems, and watches every folder the tree shows.
TEST (DirectoryModelSyncScan, ALinkToTheDiskIsBoundedAndWatchesNoPseudoFileSystem)
{
    orvtest::TestFolder folder;
    folder.write ("root/a/b.txt", "");
    folder.link ("root/disk", "/");

    DirectoryModel model;
    orv::NameUpdateHandler names;
    orv::PathUpdateHandler paths;
    model.addUpdateHandler (&names);
    model.addUpdateHandler (&paths);
    orv::DirectoryModelSync sync;
    // Takes every file, and so every folder that holds one.
    struct : juce::FileFilter
    {
        using juce::FileFilter::FileFilter;
        bool isFileSuitable (const juce::File&) const override { return true; }
        bool isDirectorySuitable (const juce::File&) const override { return true; }
    } everyFile { "every file" };

    const auto start = std::chrono::steady_clock::now();
    // False says the walk was cut at a bound, which is the expected end here and not a failed
    // scan.
    EXPECT_FALSE (sync.scanAndSync ({ { &model, folder.file ("root") } }, &everyFile, nullptr));
    EXPECT_LT (std::chrono::steady_clock::now() - start, orvtest::DiskScanDeadline);

    const auto watched = sync.getNativelyWatchedFolders (model);
    // For the lookups below. The size check uses the list itself, so a folder watched twice would
    // count twice.
    const std::set<std::string> watchedSet (watched.begin(), watched.end());
    int pseudo = 0;

    for (const auto& path : watched)
    {
        // The struct keyword is needed, as a function has the same name.
        struct statfs info {};

        if (::statfs (path.c_str(), &info) == 0 && (info.f_type == 0x9fa0 /* proc */ || info.f_type == 0x62656572 /* sysfs */))
            ++pseudo;
    }

    EXPECT_EQ (pseudo, 0);
    EXPECT_LE (watched.size(), orv::FolderWalk::MaxFolders);

    std::vector<std::string> shown;
    collectFolders (model.getTree(), shown);
    // root, a and disk make three, so a fourth folder proves the walk went through the link. It
    // also keeps the loop below from passing on a nearly empty list.
    ASSERT_GT (shown.size(), 3u);

    // Checked in one direction: a shown folder without a watch would go stale unnoticed, while a
    // watched folder need not have a node.
    for (const auto& path : shown)
        EXPECT_EQ (watchedSet.count (path), 1u) << path;
}
} // namespace
