/*
 * Watches folders on one background thread and reports changes to listeners. Each watch is served
 * by inotify or, where that is unavailable or cannot hold it, by polling. Public calls edit the
 * shared watch table under a state lock and wake the thread. The thread waits for native events, a
 * wake-up or a timeout, collects events from both sources, and then delivers them with the state
 * lock released. A second lock, held during delivery, lets the removal of a watch wait for running
 * callbacks.
 */
namespace orv
{
struct FileWatcher::Impl
{
    struct Watch
    {
        std::string folder;
        FileWatchListener* listener = nullptr;
        bool recursive = false;
        /** Set while the watch is served by polling. */
        /** Shared, so that the watcher's thread can poll it unlocked. */
        std::shared_ptr<PollingWatch> polling;
    };

    using Clock = std::chrono::steady_clock;

    // How long a "moved from" waits for its "moved to".
    static constexpr std::chrono::milliseconds moveWait { 20 };

    explicit Impl (Options optionsToUse)
        : options (optionsToUse)
    {
        // When inotify cannot be used the pointer stays null, and that alone sends every watch to
        // polling.
        if (options.backend == Backend::native)
        {
            inotify = std::make_unique<InotifyWatches> (options.nativeWatchLimit);

            if (! inotify->isAvailable())
                inotify.reset();
        }

        // Non-blocking at both ends: a full pipe cannot stall wake, and drainWake ends once the
        // pipe is empty.
        int pipeEnds[2] = { -1, -1 };

        if (::pipe2 (pipeEnds, O_NONBLOCK | O_CLOEXEC) == 0)
        {
            wakeRead = pipeEnds[0];
            wakeWrite = pipeEnds[1];
        }
    }

    ~Impl()
    {
        // The flag is set before the wake-up so that the woken thread sees it. The join comes
        // before the closes because the thread still polls these descriptors.
        stopping = true;
        wake();

        if (thread.joinable())
            thread.join();

        if (wakeRead >= 0)
            ::close (wakeRead);

        if (wakeWrite >= 0)
            ::close (wakeWrite);
    }

    void wake()
    {
        if (wakeWrite >= 0)
        {
            const char byte = 0;
            [[maybe_unused]] const auto written = ::write (wakeWrite, &byte, 1);
        }
    }

    void drainWake()
    {
        char bytes[64];

        while (wakeRead >= 0 && ::read (wakeRead, bytes, sizeof (bytes)) > 0)
        {
        }
    }

    bool hasPollingWatch() const
    {
        for (const auto& [watchId, watch] : watches)
            if (watch.polling != nullptr)
                return true;

        return false;
    }

    // Gives the shortest wait that applies, or -1 to wait without limit. With the next poll 300 ms
    // away and a move pending the result is 20; with neither, and a working wake pipe, it is -1.
    // The caller holds stateMutex.
    int timeoutMs (Clock::time_point now) const
    {
        auto timeout = std::chrono::milliseconds (-1);

        const auto atMost = [&timeout] (std::chrono::milliseconds limit)
        {
            timeout = timeout.count() < 0 ? limit : std::min (timeout, limit);
        };

        // An overdue poll is clamped to 0, since a negative value would mean an unlimited wait.
        if (hasPollingWatch())
            atMost (std::max (std::chrono::milliseconds (0),
                              std::chrono::duration_cast<std::chrono::milliseconds> (nextPoll - now)));

        if (inotify != nullptr && inotify->hasPendingMove())
            atMost (moveWait);

        // Without the wake pipe the thread must look at the stop flag by itself.
        if (wakeRead < 0)
            atMost (std::chrono::milliseconds (100));

        return (int) timeout.count();
    }

    // Called unlocked: the new picture is a walk of the whole folder tree.
    void moveToPolling (WatchId watchId, std::vector<WatchEvent>& events)
    {
        std::string folder;
        bool recursive = false;

        {
            const std::lock_guard<std::mutex> lock (stateMutex);
            inotify->remove (watchId);
            const auto found = watches.find (watchId);

            if (found == watches.end())
                return;

            folder = found->second.folder;
            recursive = found->second.recursive;
        }

        auto polling = std::make_shared<PollingWatch> (watchId, folder, recursive);

        {
            const std::lock_guard<std::mutex> lock (stateMutex);
            // Looked up again because the watch may have been removed while the folder was walked
            // unlocked; the new picture is then dropped.
            const auto found = watches.find (watchId);

            if (found == watches.end())
                return;

            found->second.polling = polling;
        }

        // Changes between the last native event and the first picture went
        // unseen.
        if (! polling->isGone())
            events.push_back (missedEvent (watchId, folder));
    }

    void run()
    {
        // The first poll falls one interval after the thread starts, as each polling watch takes
        // its first picture when it is made.
        nextPoll = Clock::now() + options.pollInterval;
        bool movePending = false;
        Clock::time_point movePendingSince {};

        while (! stopping)
        {
            pollfd descriptors[2] {};
            nfds_t count = 0;
            int inotifyIndex = -1;
            int timeout = -1;

            {
                // The timeout depends on the watch table and on pending moves. A watch added after
                // this block still takes effect promptly, because its wake-up ends the wait.
                const std::lock_guard<std::mutex> lock (stateMutex);
                timeout = timeoutMs (Clock::now());

                if (wakeRead >= 0)
                    descriptors[count++] = { wakeRead, POLLIN, 0 };

                if (inotify != nullptr)
                {
                    // The index is 1 behind the wake pipe and 0 when there is no pipe.
                    inotifyIndex = (int) count;
                    descriptors[count++] = { inotify->getDescriptor(), POLLIN, 0 };
                }
            }

            ::poll (descriptors, count, timeout);

            if (stopping)
                break;

            // Emptied before the state is read, so a wake-up arriving later in this round leaves a
            // byte behind and makes the next wait return at once.
            drainWake();

            std::vector<WatchEvent> events;
            std::vector<WatchId> exhausted;
            std::vector<std::shared_ptr<PollingWatch>> due;

            {
                // The reader lets go of the lock while it walks a folder
                // tree that appeared, so that addWatch, removeWatch and
                // getBackend never wait for a long walk.
                std::unique_lock<std::mutex> lock (stateMutex);
                const auto now = Clock::now();

                if (inotify != nullptr)
                {
                    // New events go first, since they may hold the other half of a pending move. A
                    // move first seen pending at 100 ms is flushed in the first round at or after
                    // 120 ms that has no native events.
                    if (inotifyIndex >= 0 && (descriptors[inotifyIndex].revents & POLLIN) != 0)
                        inotify->read (events, exhausted, lock);
                    else if (movePending && now - movePendingSince >= moveWait)
                        inotify->flushPendingMove (events, lock);

                    if (! inotify->hasPendingMove())
                    {
                        movePending = false;
                    }
                    else if (! movePending)
                    {
                        movePending = true;
                        movePendingSince = now;
                    }
                }

                if (now >= nextPoll)
                {
                    // The shared pointers keep each polling watch alive through its unlocked poll,
                    // even if removeWatch erases its entry meanwhile.
                    for (auto& [watchId, watch] : watches)
                        if (watch.polling != nullptr)
                            due.push_back (watch.polling);

                    // Counted from now and not from the missed deadline, so a slow round is not
                    // followed by a burst of catch-up polls.
                    nextPoll = now + options.pollInterval;
                }
            }

            // Both walk whole folder trees, and so run unlocked.
            for (const auto watchId : exhausted)
                moveToPolling (watchId, events);

            for (const auto& polling : due)
                polling->poll (events);

            deliver (events);
        }
    }

    void deliver (const std::vector<WatchEvent>& events)
    {
        if (events.empty())
            return;

        // Held while callbacks run, so that removeWatch can wait for them.
        const std::lock_guard<std::recursive_mutex> delivering (deliveryMutex);

        for (const auto& event : events)
        {
            if (stopping)
                return;

            // Looked up afresh for each event, because an earlier callback may have removed the
            // watch. The state lock is released before the call, so that a listener can add or
            // remove watches.
            FileWatchListener* listener = nullptr;

            {
                const std::lock_guard<std::mutex> lock (stateMutex);
                const auto found = watches.find (event.watchId);

                if (found != watches.end())
                    listener = found->second.listener;
            }

            if (listener == nullptr)
                continue;

            if (event.missed)
                listener->handleMissedFileActions (event.watchId, event.dir);
            else
                listener->handleFileAction (event.watchId, event.dir, event.filename, event.action, event.oldFilename);
        }
    }

    Options options;
    // Guards the watch table, the id counter and the inotify object. It may be taken while
    // deliveryMutex is held, as deliver does, but never the other way round, or the two threads
    // could deadlock.
    mutable std::mutex stateMutex;
    std::recursive_mutex deliveryMutex;
    std::map<WatchId, Watch> watches;
    // Only grows, so an event left over from a removed watch cannot reach a newer one.
    WatchId lastWatchId = 0;
    std::unique_ptr<InotifyWatches> inotify;
    Clock::time_point nextPoll;
    int wakeRead = -1;
    int wakeWrite = -1;
    std::atomic<bool> stopping { false };
    std::thread thread;
};

FileWatcher::FileWatcher()
    : FileWatcher (Options())
{
}

FileWatcher::FileWatcher (Options options)
    : impl (std::make_unique<Impl> (options))
{
}

FileWatcher::~FileWatcher() = default;

namespace
{
    std::string withoutTrailingSeparators (std::string path)
    {
        // Turns "/a/b//" into "/a/b", while "/" stays as it is.
        while (path.size() > 1 && path.back() == '/')
            path.pop_back();

        return path;
    }
} // namespace

WatchId FileWatcher::addWatch (const std::string& folder, FileWatchListener* listener, bool recursive)
{
    const auto path = withoutTrailingSeparators (folder);

    if (listener == nullptr || path.empty() || ! FolderWalk::isDirectory (path))
        return -1;

    WatchId watchId = 0;

    {
        // Held until the entry is in the table, so that the thread cannot look up the listener of
        // an early event before it is there.
        const std::lock_guard<std::mutex> lock (impl->stateMutex);
        watchId = ++impl->lastWatchId;

        Impl::Watch watch;
        watch.folder = path;
        watch.listener = listener;
        watch.recursive = recursive;

        if (impl->inotify == nullptr || ! impl->inotify->add (watchId, path, recursive))
            watch.polling = std::make_shared<PollingWatch> (watchId, path, recursive);

        impl->watches.emplace (watchId, std::move (watch));
    }

    // The thread may be waiting with a timeout worked out before this watch existed; waking it
    // makes it count the new one.
    impl->wake();
    return watchId;
}

std::vector<WatchId> FileWatcher::addWatches (const std::vector<std::string>& folders, FileWatchListener* listener,
                                              const FolderWalk::StartsVisitor& visit, bool* complete)
{
    // Results keep the order of folders, with -1 for those skipped. If the second of three cannot
    // be watched, positions is {0, 2} and the first ids handed out give {1, -1, 2}.
    std::vector<WatchId> watchIds (folders.size(), -1);
    // The folders that can be watched, and where each stands in folders.
    std::vector<std::string> paths;
    std::vector<std::size_t> positions;

    for (std::size_t position = 0; position < folders.size(); ++position)
    {
        auto path = withoutTrailingSeparators (folders[position]);

        if (listener != nullptr && ! path.empty() && FolderWalk::isDirectory (path))
        {
            paths.push_back (std::move (path));
            positions.push_back (position);
        }
    }

    const auto visitFolder = [&] (std::size_t start, const std::filesystem::path& entry, bool isDirectory)
    {
        // The walk numbers only the accepted folders; the visitor gets the index in the caller's
        // own list.
        return visit (positions[start], entry, isDirectory);
    };

    auto walkComplete = true;

    {
        // Held through the whole walk, visitor calls included. The visitor must not call back into
        // this watcher, as the mutex is not recursive.
        const std::lock_guard<std::mutex> lock (impl->stateMutex);
        std::vector<WatchId> ids;

        for (const auto position : positions)
            ids.push_back (watchIds[position] = ++impl->lastWatchId);

        for (std::size_t start = 0; start < paths.size(); ++start)
        {
            Impl::Watch watch;
            watch.folder = paths[start];
            watch.listener = listener;
            watch.recursive = true;

            // Polled watches take their first picture before the walk reads.
            if (impl->inotify == nullptr)
                watch.polling = std::make_shared<PollingWatch> (ids[start], paths[start], true);

            impl->watches.emplace (ids[start], std::move (watch));
        }

        if (impl->inotify != nullptr)
        {
            std::vector<bool> held;
            walkComplete = impl->inotify->addAll (ids, paths, visitFolder, held);

            // Only the folders that inotify could not hold fall back to polling; the others stay
            // native.
            for (std::size_t start = 0; start < paths.size(); ++start)
                if (! held[start])
                    impl->watches[ids[start]].polling = std::make_shared<PollingWatch> (ids[start], paths[start], true);
        }
        else
        {
            walkComplete = FolderWalk::walk (std::vector<std::filesystem::path> (paths.begin(), paths.end()), visitFolder);
        }
    }

    if (complete != nullptr)
        *complete = walkComplete;

    impl->wake();
    return watchIds;
}

// The entry is erased before the wait, so once this returns on another thread the listener gets no
// more calls for this id. The caller must not hold a lock that a callback needs, or the wait never
// ends.
void FileWatcher::removeWatch (WatchId watchId)
{
    {
        const std::lock_guard<std::mutex> lock (impl->stateMutex);
        const auto found = impl->watches.find (watchId);

        if (found == impl->watches.end())
            return;

        if (impl->inotify != nullptr)
            impl->inotify->remove (watchId);

        impl->watches.erase (found);
    }

    // Wait for a callback that is running now; on the watcher's own thread
    // (a listener removing a watch) the lock is held already.
    const std::lock_guard<std::recursive_mutex> waitForDelivery (impl->deliveryMutex);
}

void FileWatcher::watch()
{
    const std::lock_guard<std::mutex> lock (impl->stateMutex);

    // A repeated call leaves the running thread alone. The raw pointer stays valid because the
    // destructor of Impl joins the thread.
    if (! impl->thread.joinable())
        impl->thread = std::thread ([state = impl.get()] { state->run(); });
}

std::optional<FileWatcher::Backend> FileWatcher::getBackend (WatchId watchId) const
{
    const std::lock_guard<std::mutex> lock (impl->stateMutex);
    const auto found = impl->watches.find (watchId);

    if (found == impl->watches.end())
        return std::nullopt;

    // The answer can change from native to polling during a watch's life, when the thread moves an
    // exhausted watch over.
    return found->second.polling != nullptr ? Backend::polling : Backend::native;
}

std::vector<std::string> FileWatcher::getNativelyWatchedFolders (WatchId watchId) const
{
    const std::lock_guard<std::mutex> lock (impl->stateMutex);
    return impl->inotify != nullptr ? impl->inotify->foldersOf (watchId) : std::vector<std::string>();
}

} // namespace orv
