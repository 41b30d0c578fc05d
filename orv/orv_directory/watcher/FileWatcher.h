#pragma once

namespace orv
{
/** Watches folders for changes and reports them to listeners on one
    background thread.

    On Linux each watch uses inotify; when inotify cannot be started, or the
    system runs out of inotify watches (at addWatch or later, when folders
    appear), the watch falls back to looking at the folder tree every poll
    interval. Both back ends report the same kinds of events.

    addWatch, removeWatch and watch may be called from any thread. After
    removeWatch returns, no callback for that watch runs any more; after the
    destructor returns, none at all.
*/
class FileWatcher
{
public:
    enum class Backend
    {
        native,
        polling
    };

    struct Options
    {
        /** polling forces the fallback for every watch. */
        Backend backend = Backend::native;
        /** The most inotify watches this watcher holds before it treats the
            system as out of watches. */
        int nativeWatchLimit = std::numeric_limits<int>::max();
        std::chrono::milliseconds pollInterval { 500 };
    };

    FileWatcher();
    explicit FileWatcher (Options options);
    /** Stops and joins the thread. */
    ~FileWatcher();

    /** Starts watching a folder; with recursive, every folder below it too,
        including ones that appear later. Returns the new watch's id, or a
        negative value when the path is no folder or the listener is null.
        Changes are queued from now on and delivered once watch() runs. */
    WatchId addWatch (const std::string& folder, FileWatchListener* listener, bool recursive);

    /** Starts recursive watches on several folders in one walk over all of
        them (FolderWalk's, sharing its bounds), which hands visit every
        entry it lists with the index of its folder. Each folder is watched
        before its entries are read, so that what is made meanwhile is
        reported too. Returns the ids in the order of the folders, as
        addWatch gives them; complete, when given, tells whether a bound of
        the walk left folders out. */
    std::vector<WatchId> addWatches (const std::vector<std::string>& folders, FileWatchListener* listener,
                                     const FolderWalk::StartsVisitor& visit, bool* complete = nullptr);

    /** Unknown and negative ids are ignored. Waits for a callback of the watch
        that is running at the time. */
    void removeWatch (WatchId watchId);

    /** Starts the thread; later calls do nothing. */
    void watch();

    /** Which back end serves the watch now, or nothing for an unknown id. */
    std::optional<Backend> getBackend (WatchId watchId) const;

    /** The folders that hold a native watch of this watch; none when it is
        polled or unknown. */
    std::vector<std::string> getNativelyWatchedFolders (WatchId watchId) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FileWatcher)
};

} // namespace orv
