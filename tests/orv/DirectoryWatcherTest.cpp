/*
 * Runs orv::FileWatcher on real temporary folders and checks what it reports. A typical test
 * registers a RecordingListener with addWatch, calls watch(), changes files on disk and polls the
 * recorded events with waitUntil, as callbacks arrive on another thread. One table of changes goes
 * through three setups; further tests remove watches or destroy the watcher while files keep
 * changing, try arguments that must be refused, and force the switch to polling. Listeners are
 * created before their watcher, so that they are destroyed after it.
 */
#include <gtest/gtest.h>

#include "orv/TestFolder.h"

#include <mutex>

namespace
{
using orv::FileAction;
using orv::FileWatcher;

// The defaulted comparison covers all four members, so an expected event matches only if dir is
// spelled the same, trailing slash included, and oldFilename is equal too; expectations leave that
// empty except for Moved.
struct Event
{
    std::string dir;
    std::string filename;
    FileAction action;
    std::string oldFilename;

    bool operator== (const Event&) const = default;
};

std::string describe (const std::vector<Event>& events)
{
    std::string text;

    for (const auto& e : events)
        text += std::to_string ((int) e.action) + " " + e.dir + " | " + e.filename
              + (e.oldFilename.empty() ? "" : " <- " + e.oldFilename) + "\n";

    return text;
}

// Stores events under a mutex, since callbacks add to them while the test's thread reads, possibly
// in the middle of a burst of changes.
class RecordingListener : public orv::FileWatchListener
{
public:
    void handleFileAction (orv::WatchId, const std::string& dir, const std::string& filename,
                           FileAction action, const std::string& oldFilename) override
    {
        const std::lock_guard<std::mutex> lock (mutex);
        events.push_back ({ dir, filename, action, oldFilename });

        if (watchRemoved)
            ++lateCallbacks;
    }

    // Returns a copy, so the caller can walk it without the lock while new events come in.
    std::vector<Event> recorded() const
    {
        const std::lock_guard<std::mutex> lock (mutex);
        return events;
    }

    /** Whether expected appears in order among what was recorded. */
    bool hasInOrder (const std::vector<Event>& expected) const
    {
        // One pass over a snapshot, stepping through expected at each match. Other events may lie
        // between: with sub and g.txt expected, the record sub, x, g.txt passes, but g.txt, sub
        // does not.
        const auto all = recorded();
        auto next = expected.begin();

        for (const auto& e : all)
            if (next != expected.end() && e == *next)
                ++next;

        return next == expected.end();
    }

    std::atomic<bool> watchRemoved { false };
    std::atomic<int> lateCallbacks { 0 };

private:
    mutable std::mutex mutex;
    std::vector<Event> events;
};

enum class Variant
{
    native,
    polling,
    // inotify with room for one kernel watch only: any subfolder forces the
    // fallback, at addWatch or while the watch runs.
    nativeOutOfWatches
};

// The short poll interval is set for every variant, as a native watch may fall back to polling
// too. The fixed 150 ms waits in the tests below span three such intervals.
FileWatcher::Options optionsFor (Variant variant)
{
    FileWatcher::Options options;
    options.pollInterval = std::chrono::milliseconds (40);

    if (variant == Variant::polling)
        options.backend = FileWatcher::Backend::polling;

    if (variant == Variant::nativeOutOfWatches)
        options.nativeWatchLimit = 1;

    return options;
}

std::string variantName (Variant variant)
{
    switch (variant)
    {
        case Variant::native: return "Native";
        case Variant::polling: return "Polling";
        case Variant::nativeOutOfWatches: return "NativeOutOfWatches";
    }

    return {};
}

// Paths in expectations are relative to the watched folder; "^" stands for
// the folder that holds it.
struct ExpectedEvent
{
    // Apart from "^", this is appended to the watched path as it stands: empty for the watched
    // folder itself, otherwise with a slash at the end, as in "sub/".
    std::string dir;
    std::string filename;
    FileAction action;
    std::string oldFilename;
};

// setUp runs before the watch is added, so what it creates counts as already there; change runs
// once the watcher is started.
struct WatchCase
{
    const char* name;
    std::function<void (const orvtest::TestFolder&)> setUp;
    std::function<void (const orvtest::TestFolder&)> change;
    // Needs at least one event if later is set, since the test waits for the front one. Further
    // events inside the test folder do not fail a case.
    std::vector<ExpectedEvent> expected;
    /** A second change, made once the first expected event has arrived. */
    std::function<void (const orvtest::TestFolder&)> later;
};

void PrintTo (const WatchCase& c, std::ostream* os) { *os << c.name; }

void rename (const orvtest::TestFolder& folder, const char* from, const char* to)
{
    std::filesystem::rename (folder.path (from), folder.path (to));
}

// Moved is expected where an entry gets a new name in the same folder. A move from a/ to b/ is a
// Delete and an Add, and a folder that arrives or is renamed is followed by Adds for its contents.
// Entries without a fifth member leave later empty, which the test checks before calling it.
const WatchCase watchCases[] = {
    { "CreateFile",
      [] (auto&) {},
      [] (auto& f) { f.write ("watched/a.txt", "a"); },
      { { "", "a.txt", FileAction::Add, "" } } },
    { "DeleteFile",
      [] (auto& f) { f.write ("watched/a.txt", "a"); },
      [] (auto& f) { f.file ("watched/a.txt").deleteFile(); },
      { { "", "a.txt", FileAction::Delete, "" } } },
    { "ModifyFile",
      [] (auto& f) { f.write ("watched/a.txt", "a"); },
      [] (auto& f) { f.file ("watched/a.txt").appendText ("more"); },
      { { "", "a.txt", FileAction::Modified, "" } } },
    { "RenameFile",
      [] (auto& f) { f.write ("watched/a.txt", "a"); },
      [] (auto& f) { rename (f, "watched/a.txt", "watched/b.txt"); },
      { { "", "b.txt", FileAction::Moved, "a.txt" } } },
    { "NewFolderWithFile",
      [] (auto&) {},
      [] (auto& f) { f.write ("watched/sub/f.txt", "f"); },
      { { "", "sub", FileAction::Add, "" }, { "sub/", "f.txt", FileAction::Add, "" } } },
    { "FileInNewFolderLater",
      [] (auto&) {},
      [] (auto& f) { f.makeFolder ("watched/sub"); },
      { { "", "sub", FileAction::Add, "" }, { "sub/", "g.txt", FileAction::Add, "" } },
      [] (auto& f) { f.write ("watched/sub/g.txt", "g"); } },
    { "MoveBetweenFolders",
      [] (auto& f) { f.makeFolder ("watched/b"); f.write ("watched/a/f.txt", "f"); },
      [] (auto& f) { rename (f, "watched/a/f.txt", "watched/b/f.txt"); },
      { { "a/", "f.txt", FileAction::Delete, "" }, { "b/", "f.txt", FileAction::Add, "" } } },
    { "RenameFolderShowsContents",
      [] (auto& f) { f.write ("watched/old/deep/q.txt", "q"); },
      [] (auto& f) { rename (f, "watched/old", "watched/new"); },
      { { "", "new", FileAction::Moved, "old" },
        { "new/", "deep", FileAction::Add, "" },
        { "new/deep/", "q.txt", FileAction::Add, "" } } },
    { "FolderMovedInShowsContents",
      [] (auto& f) { f.makeFolder ("watched"); f.write ("outside/inner/x.txt", "x"); },
      [] (auto& f) { rename (f, "outside", "watched/inside"); },
      { { "", "inside", FileAction::Add, "" },
        { "inside/", "inner", FileAction::Add, "" },
        { "inside/inner/", "x.txt", FileAction::Add, "" } } },
    { "FolderMovedOutIsDeleted",
      [] (auto& f) { f.write ("watched/gone/x.txt", "x"); },
      [] (auto& f)
      {
          // outside lies beside watched in the test folder, so for the watch the folder is gone: a
          // Delete, not a Moved.
          rename (f, "watched/gone", "outside");
          // Nothing that happens out there belongs to the watch any more.
          f.write ("outside/later.txt", "l");
          // Its Add, expected after the Delete, shows that the watch still works once the folder
          // has left.
          f.write ("watched/marker.txt", "m");
      },
      { { "", "gone", FileAction::Delete, "" }, { "", "marker.txt", FileAction::Add, "" } } },
    { "LinksBackToParents",
      [] (auto& f)
      {
          // The folder must come first, since link() creates none. Both links lead to watched
          // itself, so a walk that simply followed them could go on through sub/up/sub/up.
          f.makeFolder ("watched/sub");
          f.link ("watched/sub/up", "..");
          f.link ("watched/self", ".");
      },
      [] (auto& f) { f.write ("watched/sub/x.txt", "x"); },
      { { "sub/", "x.txt", FileAction::Add, "" } } },
    { "WatchedFolderDeleted",
      [] (auto& f) { f.write ("watched/a.txt", "a"); },
      [] (auto& f) { std::filesystem::remove_all (f.path ("watched")); },
      { { "^", "watched", FileAction::Delete, "" } } },
};

class DirectoryWatcherEvents : public ::testing::TestWithParam<std::tuple<Variant, WatchCase>>
{
};

TEST_P (DirectoryWatcherEvents, ReportsTheChange)
{
    const auto& [variant, watchCase] = GetParam();
    orvtest::TestFolder folder;
    folder.makeFolder ("watched");
    watchCase.setUp (folder);

    const auto watched = folder.file ("watched").getFullPathName().toStdString();
    std::vector<Event> expected;

    for (const auto& e : watchCase.expected)
    {
        // With /t as the test folder, "sub/" turns into /t/watched/sub/, "" into /t/watched/ and
        // "^" into /t/, the folder in which the deletion of watched itself is reported.
        const auto dir = e.dir == "^" ? folder.get().getFullPathName().toStdString() + "/"
                                      : watched + "/" + e.dir;
        expected.push_back ({ dir, e.filename, e.action, e.oldFilename });
    }

    RecordingListener listener;
    FileWatcher watcher (optionsFor (variant));
    ASSERT_GT (watcher.addWatch (watched, &listener, true), 0);
    watcher.watch();

    watchCase.change (folder);

    if (watchCase.later)
    {
        // Waiting here keeps the two changes apart; made back to back, the file could be picked up
        // together with its folder, as in NewFolderWithFile.
        ASSERT_TRUE (orvtest::waitUntil ([&] { return listener.hasInOrder ({ expected.front() }); }))
            << "got:\n" << describe (listener.recorded());
        watchCase.later (folder);
    }

    EXPECT_TRUE (orvtest::waitUntil ([&] { return listener.hasInOrder (expected); }))
        << "expected:\n" << describe (expected) << "got:\n" << describe (listener.recorded());

    // rfind from position 0 can match only at the start, so 0 means that dir begins with this
    // path. The slash keeps out a neighbour whose name merely starts the same way.
    for (const auto& e : listener.recorded())
        EXPECT_EQ (e.dir.rfind (folder.get().getFullPathName().toStdString() + "/", 0), 0u)
            << "outside the test folder: " << e.dir;
}

INSTANTIATE_TEST_SUITE_P (DirectoryWatcher,
                          DirectoryWatcherEvents,
                          ::testing::Combine (::testing::Values (Variant::native, Variant::polling,
                                                                 Variant::nativeOutOfWatches),
                                              ::testing::ValuesIn (watchCases)),
                          [] (const auto& info)
                          {
                              return variantName (std::get<0> (info.param)) + "_" + std::get<1> (info.param).name;
                          });

class DirectoryWatcherStops : public ::testing::TestWithParam<Variant>
{
};

using orvtest::Churn;

TEST_P (DirectoryWatcherStops, NoCallbackAfterRemoveWatchReturns)
{
    orvtest::TestFolder folder;
    RecordingListener listener;
    FileWatcher watcher (optionsFor (GetParam()));
    const auto watchId = watcher.addWatch (folder.get().getFullPathName().toStdString(), &listener, true);
    watcher.watch();

    {
        // Lives in an inner block so that files keep changing during the removal and the wait
        // after it, and its thread is joined before the count is read.
        Churn churn (folder.get());
        ASSERT_TRUE (orvtest::waitUntil ([&] { return listener.recorded().size() > 20; }));
        watcher.removeWatch (watchId);
        // Set only after removeWatch has returned; set earlier, it would also count callbacks that
        // run during the call, which are allowed.
        listener.watchRemoved = true;
        std::this_thread::sleep_for (std::chrono::milliseconds (150));
    }

    EXPECT_EQ (listener.lateCallbacks.load(), 0);
}

TEST_P (DirectoryWatcherStops, DestroyingTheWatcherWhileEventsArriveIsSafe)
{
    orvtest::TestFolder folder;
    // Declared after the folder and outside the loop: it runs through all five rounds, and its
    // thread has stopped before the folder is deleted.
    Churn churn (folder.get());

    for (int round = 0; round < 5; ++round)
    {
        auto listener = std::make_unique<RecordingListener>();
        auto watcher = std::make_unique<FileWatcher> (optionsFor (GetParam()));
        watcher->addWatch (folder.get().getFullPathName().toStdString(), listener.get(), true);
        watcher->watch();
        // The watcher must be at work when it is destroyed. If this fails, the locals go in
        // reverse order, again the watcher before its listener.
        ASSERT_TRUE (orvtest::waitUntil ([&] { return ! listener->recorded().empty(); }));

        // The listener goes right after the watcher: a callback running later
        // would touch freed memory.
        watcher.reset();
        listener.reset();
    }
}

TEST_P (DirectoryWatcherStops, NothingAfterRemoveWatch)
{
    orvtest::TestFolder folder;
    RecordingListener listener, other;
    FileWatcher watcher (optionsFor (GetParam()));
    const auto removed = watcher.addWatch (folder.makeFolder ("a").getFullPathName().toStdString(), &listener, true);
    watcher.addWatch (folder.makeFolder ("b").getFullPathName().toStdString(), &other, true);
    watcher.watch();
    // A second call must change nothing: if it doubled the reports, the count of Adds at the end
    // would be 2 instead of 1.
    watcher.watch();

    watcher.removeWatch (removed);
    watcher.removeWatch (-1);
    watcher.removeWatch (removed + 1000);

    folder.write ("a/x.txt", "x");
    folder.write ("b/y.txt", "y");

    // The other watch's event shows the watcher is running; give the removed
    // one a few polls more to stay silent.
    ASSERT_TRUE (orvtest::waitUntil ([&] { return ! other.recorded().empty(); }));
    std::this_thread::sleep_for (std::chrono::milliseconds (150));

    EXPECT_TRUE (listener.recorded().empty()) << describe (listener.recorded());
    const auto events = other.recorded();
    // Adds alone are counted, so a Modified that comes with writing the file does no harm.
    EXPECT_EQ (std::count_if (events.begin(), events.end(), [] (const Event& e) { return e.action == FileAction::Add; }), 1)
        << describe (events);
}

INSTANTIATE_TEST_SUITE_P (DirectoryWatcher,
                          DirectoryWatcherStops,
                          ::testing::Values (Variant::native, Variant::polling),
                          [] (const auto& info) { return variantName (info.param); });

TEST (DirectoryWatcherCalls, RefusesWhatIsNoFolder)
{
    orvtest::TestFolder folder;
    RecordingListener listener;
    FileWatcher watcher;
    const auto file = folder.write ("file.txt", "x").getFullPathName().toStdString();
    const auto missing = folder.file ("missing").getFullPathName().toStdString();
    const auto existing = folder.get().getFullPathName().toStdString();

    // The last row pairs a null listener with a folder that exists, so only the listener can be
    // the reason for the refusal.
    const struct
    {
        std::string path;
        orv::FileWatchListener* listener;
    } refused[] = { { missing, &listener }, { file, &listener }, { "", &listener }, { existing, nullptr } };

    for (const auto& call : refused)
        EXPECT_LT (watcher.addWatch (call.path, call.listener, true), 0) << call.path;
}

TEST (DirectoryWatcherCalls, DirIsTheFolderAsGiven)
{
    // A trailing separator or a link in the path stays as the caller wrote it.
    orvtest::TestFolder folder;
    folder.makeFolder ("real");
    folder.link ("alias", "real");
    RecordingListener listener;
    FileWatcher watcher;
    const auto alias = folder.file ("alias").getFullPathName().toStdString();
    ASSERT_GT (watcher.addWatch (alias + "/", &listener, true), 0);
    watcher.watch();

    // Written through the real path, yet the event is expected under alias + "/", with one slash
    // and not two.
    folder.write ("real/a.txt", "a");

    EXPECT_TRUE (orvtest::waitUntil ([&] { return listener.hasInOrder ({ { alias + "/", "a.txt", FileAction::Add, "" } }); }))
        << describe (listener.recorded());
}

TEST (DirectoryWatcherCalls, FallsBackToPollingWhenOutOfWatches)
{
    orvtest::TestFolder folder;
    RecordingListener listener;
    FileWatcher watcher (optionsFor (Variant::nativeOutOfWatches));
    const auto root = folder.get().getFullPathName().toStdString();
    const auto watchId = watcher.addWatch (root, &listener, true);
    watcher.watch();
    // The root alone fits the limit of one watch, so the watch has to begin as native; otherwise
    // the wait below would prove no switch.
    ASSERT_EQ (watcher.getBackend (watchId), FileWatcher::Backend::native);

    folder.makeFolder ("sub");
    ASSERT_TRUE (orvtest::waitUntil ([&] { return watcher.getBackend (watchId) == FileWatcher::Backend::polling; }));

    folder.write ("sub/after.txt", "a");
    folder.file ("sub/after.txt").moveFileTo (folder.file ("sub/renamed.txt"));

    EXPECT_TRUE (orvtest::waitUntil ([&]
    {
        // The Add for sub must not get lost, although sub is what set off the switch.
        return listener.hasInOrder ({ { root + "/", "sub", FileAction::Add, "" },
                                      { root + "/sub/", "renamed.txt", FileAction::Add, "" } });
    })) << describe (listener.recorded());
}

} // namespace
