/*
 * Turns the records of one inotify descriptor into events for all the watches that share it. Two
 * maps mirror each other and must change together: each watch maps its relative folders, the root
 * being the empty string, to kernel watches, and owners maps each kernel watch back to the watches
 * and folders it serves. Records go from read through handle, which pairs the two halves of a
 * move, and new folders go through addTree to get kernel watches of their own. A watch that
 * inotify cannot serve in full is marked exhausted, which read passes on to its caller. During
 * tree walks on the reading thread the lock is let go of, so a watch must be looked up again
 * afterwards.
 */
namespace orv
{
namespace
{
    // IN_CLOSE_WRITE reports a written file once its writer closes it, not at every write.
    // IN_ONLYDIR makes adding fail when the path no longer names a folder.
    constexpr std::uint32_t folderEvents = IN_CREATE | IN_DELETE | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO
                                         | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

    // The slash test keeps siblings apart: "a/b" is under "a", but "ab" is not, although it begins
    // with the same letter. The empty folder is the root and holds every path.
    bool isUnder (const std::string& path, const std::string& folder)
    {
        return folder.empty() || path == folder
            || (path.size() > folder.size() && path.compare (0, folder.size(), folder) == 0 && path[folder.size()] == '/');
    }
} // namespace

// Non-blocking, because read drains the descriptor until nothing is left. If inotify cannot start,
// the descriptor is negative, adding a folder fails, and add returns false.
InotifyWatches::InotifyWatches (int limit)
    : descriptor (::inotify_init1 (IN_NONBLOCK | IN_CLOEXEC)),
      watchLimit (limit)
{
}

InotifyWatches::~InotifyWatches()
{
    if (descriptor >= 0)
        ::close (descriptor);
}

bool InotifyWatches::add (WatchId watchId, const std::string& folder, bool recursive)
{
    if (recursive)
    {
        std::vector<bool> held;
        // Out of kernel watches, the walk has nothing left to do.
        addAll ({ watchId }, { folder }, [this, watchId] (std::size_t, const std::filesystem::path&, bool)
                { return ! watches[watchId].exhausted; }, held);
        return held.front();
    }

    auto& watch = watches[watchId];
    watch.folder = folder;
    watch.folderWithSeparator = withTrailingSeparator (folder);
    addTree (watchId, watch, {}, false, nullptr);

    // The entry under the empty key exists only if the root got its kernel watch. Without it the
    // half-made watch is removed again, so a false result leaves nothing behind.
    if (watch.exhausted || watch.folders.count ({}) == 0)
    {
        remove (watchId);
        return false;
    }

    return true;
}

// The two input lists run in parallel, and held gets one answer per id in the same order. The
// return value speaks only of the walk's bounds: a watch can be held although folders were left
// out.
bool InotifyWatches::addAll (const std::vector<WatchId>& watchIds, const std::vector<std::string>& folders,
                             const FolderWalk::StartsVisitor& visit, std::vector<bool>& held)
{
    std::vector<std::filesystem::path> starts;

    for (std::size_t start = 0; start < watchIds.size(); ++start)
    {
        // All watches must exist before the walk begins, since the callbacks look them up by id.
        auto& watch = watches[watchIds[start]];
        watch.folder = folders[start];
        watch.folderWithSeparator = withTrailingSeparator (folders[start]);
        watch.recursive = true;
        starts.emplace_back (folders[start]);
    }

    // Each folder the walk enters gets its kernel watch before the walk
    // reads it; the walk never enters a folder twice below one start, nor
    // one of a pseudo file system.
    const auto complete = FolderWalk::walk (starts, visit, [&] (std::size_t start, const std::filesystem::path& folder)
    {
        auto& watch = watches[watchIds[start]];
        const auto path = folder.string();
        // With "/a/" as the base, "/a/b/c" gives "b/c". The root may come as "/a", which is not
        // longer than the base and gives the empty string.
        const auto relativeFolder = path.size() > watch.folderWithSeparator.size() ? path.substr (watch.folderWithSeparator.size())
                                                                                  : std::string();

        // Without the root's own watch, the whole watch is polled.
        if (! watch.exhausted && (relativeFolder.empty() || watch.folders.count ({}) != 0)
            && addFolder (watchIds[start], watch, relativeFolder) == AddResult::exhausted)
            watch.exhausted = true;
    });

    held.clear();

    for (const auto watchId : watchIds)
    {
        // A watch is held whole or not at all; removing a failed one gives back the kernel watches
        // it took before it ran out.
        const auto& watch = watches[watchId];
        held.push_back (! watch.exhausted && watch.folders.count ({}) != 0);

        if (! held.back())
            remove (watchId);
    }

    return complete;
}

std::vector<std::string> InotifyWatches::foldersOf (WatchId watchId) const
{
    std::vector<std::string> result;

    if (const auto found = watches.find (watchId); found != watches.end())
        for (const auto& [relativeFolder, kernelWatch] : found->second.folders)
            result.push_back (relativeFolder.empty() ? found->second.folder : found->second.folderWithSeparator + relativeFolder);

    return result;
}

void InotifyWatches::remove (WatchId watchId)
{
    const auto found = watches.find (watchId);

    if (found == watches.end())
        return;

    dropTree (watchId, found->second, {});
    watches.erase (found);
}

// Asks the kernel for a watch on one folder and records it in both maps. Only exhausted means that
// the whole watch has to be given up; failed and elsewhere concern this folder alone.
InotifyWatches::AddResult InotifyWatches::addFolder (WatchId watchId, Watch& watch, const std::string& relativeFolder)
{
    const auto path = watch.folderWithSeparator + relativeFolder;
    const auto kernelWatch = ::inotify_add_watch (descriptor, path.c_str(), folderEvents);

    // These two errors mean that the system has no room for more watches. Others, such as a folder
    // that has vanished or may not be read, say nothing about the remaining folders.
    if (kernelWatch < 0)
        return (errno == ENOSPC || errno == ENOMEM) ? AddResult::exhausted : AddResult::failed;

    // A folder watched already costs nothing; a new one counts against the limit.
    if (owners.count (kernelWatch) == 0 && owners.size() >= (std::size_t) watchLimit)
    {
        ::inotify_rm_watch (descriptor, kernelWatch);
        return AddResult::exhausted;
    }

    auto& list = owners[kernelWatch];

    // The kernel hands out one watch per folder; meeting it again within the
    // same tree means a second path to a folder already watched.
    for (const auto& owner : list)
        if (owner.watchId == watchId)
            return owner.relativeFolder == relativeFolder ? AddResult::alreadyHere : AddResult::elsewhere;

    // Both maps are filled here in one step; releaseDescriptor and renameTree rely on each finding
    // its counterpart in the other.
    list.push_back ({ watchId, relativeFolder });
    watch.folders[relativeFolder] = kernelWatch;
    return AddResult::added;
}

// Watches a folder and, for a recursive watch, all below it; with reportContents it also adds an
// event for each entry found. An exhausted watch still walks when contents are to be reported, so
// the events stay complete while the caller changes back ends.
void InotifyWatches::addTree (WatchId watchId, Watch& watch, const std::string& relativeFolder,
                              bool reportContents, std::vector<WatchEvent>* events)
{
    if (! watch.exhausted)
    {
        const auto result = addFolder (watchId, watch, relativeFolder);

        // A folder already held under another path has its contents covered there, so the walk
        // would report them twice. One that is already here goes on, which a renamed folder needs.
        if (result == AddResult::exhausted)
            watch.exhausted = true;
        else if (result == AddResult::elsewhere || result == AddResult::failed)
            return;
    }

    if (! watch.recursive || (watch.exhausted && ! reportContents))
        return;

    // The watch may go while the lock is let go of; only copies are used.
    const auto base = watch.folderWithSeparator;
    const auto addEvent = [&] (const std::string& relativeParent, const std::string& name)
    {
        WatchEvent event;
        event.watchId = watchId;
        event.dir = base + (relativeParent.empty() ? std::string() : relativeParent + "/");
        event.filename = name;
        event.action = FileAction::Add;
        events->push_back (std::move (event));
    };

    // Only the reading thread may let go of its lock; addWatch's walk on the
    // caller's thread keeps it.
    auto* const lock = std::this_thread::get_id() == walkThread ? walkLock : nullptr;

    // A walk may take seconds on a big tree, and holding the lock would block the other threads
    // for as long. Until it is taken again, the watch reference may not be used.
    if (lock != nullptr)
        lock->unlock();

    const auto visit = [&] (std::size_t, const std::filesystem::path& entry, bool isDirectory)
    {
        if (reportContents && events != nullptr)
        {
            const auto parent = entry.parent_path().string();
            // The base ends in a slash: below "/a/", the parent "/a/b" gives "b", while "/a" is
            // shorter than the base and stands for the root.
            addEvent (parent.size() > base.size() ? parent.substr (base.size()) : std::string(),
                      entry.filename().string());
        }

        if (! isDirectory)
            return false;

        if (lock != nullptr)
            lock->lock();

        // Out of kernel watches, the rest is only walked to report it.
        const auto found = watches.find (watchId);
        const auto enter = found != watches.end() && (reportContents || ! found->second.exhausted);

        if (lock != nullptr)
            lock->unlock();

        return enter;
    };

    // Each folder the walk enters gets its kernel watch before the walk
    // reads it, under the lock, on the watch as it is now.
    const auto opening = [&] (std::size_t, const std::filesystem::path& folder)
    {
        const auto relativePath = folder.string().substr (base.size());

        // The start of the walk got its kernel watch above, so opening skips it.
        if (relativePath == relativeFolder)
            return;

        if (lock != nullptr)
            lock->lock();

        // Looked up anew because removeWatch may have run while the lock was free; a watch that is
        // gone gets no new kernel watches.
        const auto found = watches.find (watchId);

        if (found != watches.end() && ! found->second.exhausted
            && addFolder (watchId, found->second, relativePath) == AddResult::exhausted)
            found->second.exhausted = true;

        if (lock != nullptr)
            lock->unlock();
    };

    FolderWalk::walk (std::vector<std::filesystem::path> { base + relativeFolder }, visit, opening);

    // The caller gets its lock back as it was, but its reference to the watch may be dead by now.
    // handle and handleMove therefore call addTree last and find the next watch afresh.
    if (lock != nullptr)
        lock->lock();
}

// Takes one watch off a kernel watch, which is given back only when its last owner leaves, since
// several watches may cover the same folder. The entry in the watch's own folders is left to the
// caller.
void InotifyWatches::releaseDescriptor (int kernelWatch, WatchId watchId)
{
    const auto found = owners.find (kernelWatch);

    if (found == owners.end())
        return;

    auto& list = found->second;
    list.erase (std::remove_if (list.begin(), list.end(), [&] (const Owner& owner) { return owner.watchId == watchId; }),
                list.end());

    if (list.empty())
    {
        ::inotify_rm_watch (descriptor, kernelWatch);
        owners.erase (found);
    }
}

void InotifyWatches::dropTree (WatchId watchId, Watch& watch, const std::string& relativeFolder)
{
    for (auto it = watch.folders.begin(); it != watch.folders.end();)
    {
        if (isUnder (it->first, relativeFolder))
        {
            releaseDescriptor (it->second, watchId);
            it = watch.folders.erase (it);
        }
        else
        {
            ++it;
        }
    }
}

// Gives a moved folder and all below it their new paths. A kernel watch follows the folder itself,
// not its name, so the numbers stay valid and only the names in both maps change.
void InotifyWatches::renameTree (WatchId watchId, Watch& watch, const std::string& from, const std::string& to)
{
    std::vector<std::pair<std::string, int>> moved;

    for (auto it = watch.folders.begin(); it != watch.folders.end();)
    {
        if (isUnder (it->first, from))
        {
            // Moving "a" to "b/c" turns "a/x" into "b/c" plus "/x". The entries are collected
            // first, so that the map gets no new keys while it is being searched.
            moved.emplace_back (to + it->first.substr (from.size()), it->second);
            it = watch.folders.erase (it);
        }
        else
        {
            ++it;
        }
    }

    for (const auto& [relativeFolder, kernelWatch] : moved)
    {
        watch.folders[relativeFolder] = kernelWatch;

        for (auto& owner : owners[kernelWatch])
            if (owner.watchId == watchId)
                owner.relativeFolder = relativeFolder;
    }
}

// Returns a copy, because handling an event may add or drop owners while the caller goes through
// the list.
std::vector<InotifyWatches::Owner> InotifyWatches::ownersOf (int kernelWatch) const
{
    const auto found = owners.find (kernelWatch);
    return found != owners.end() ? found->second : std::vector<Owner>();
}

// For a base of "/a/", the relative folder "b" gives the dir "/a/b/"; the root gives "/a/" itself.
WatchEvent InotifyWatches::eventFor (WatchId watchId, const Watch& watch, const std::string& relativeFolder,
                                     const std::string& name, FileAction action) const
{
    WatchEvent event;
    event.watchId = watchId;
    event.dir = watch.folderWithSeparator + (relativeFolder.empty() ? std::string() : relativeFolder + "/");
    event.filename = name;
    event.action = action;
    return event;
}

void InotifyWatches::read (std::vector<WatchEvent>& events, std::vector<WatchId>& exhausted,
                           std::unique_lock<std::mutex>& lock)
{
    // Tells addTree which lock it may let go of, and on which thread. Both are cleared before
    // returning, so that a walk from another call keeps its lock.
    walkLock = &lock;
    walkThread = std::this_thread::get_id();
    alignas (struct inotify_event) char buffer[16384];

    for (;;)
    {
        const auto length = ::read (descriptor, buffer, sizeof (buffer));

        if (length <= 0)
            break;

        for (auto offset = (ssize_t) 0; offset + (ssize_t) sizeof (struct inotify_event) <= length;)
        {
            const auto* event = reinterpret_cast<const struct inotify_event*> (buffer + offset);
            handle (*event, events);
            // Records vary in size: the header is followed by len bytes, which hold the name and
            // its padding, or by none when the event concerns the watched folder itself.
            offset += (ssize_t) (sizeof (struct inotify_event) + event->len);
        }
    }

    walkLock = nullptr;
    walkThread = {};

    // Nothing here clears the flag, so a watch is listed again at every read until it is removed.
    for (const auto& [watchId, watch] : watches)
        if (watch.exhausted)
            exhausted.push_back (watchId);
}

// A read may end between the two halves of a move, which then stays pending for the next read.
// This call stops waiting and reports the first half as a deletion.
void InotifyWatches::flushPendingMove (std::vector<WatchEvent>& events, std::unique_lock<std::mutex>& lock)
{
    walkLock = &lock;
    walkThread = std::this_thread::get_id();
    flushMove (events);
    walkLock = nullptr;
    walkThread = {};
}

void InotifyWatches::flushMove (std::vector<WatchEvent>& events)
{
    if (! pendingMove.has_value())
        return;

    const auto from = *pendingMove;
    // Cleared before it is handled, so that the same half cannot be reported twice.
    pendingMove.reset();
    handleMove (from, -1, {}, events);
}

void InotifyWatches::handle (const struct inotify_event& event, std::vector<WatchEvent>& events)
{
    const bool movedTo = (event.mask & IN_MOVED_TO) != 0;

    // The halves of a rename share a cookie. Any record other than the matching second half
    // settles the pending one first, which keeps the events in the order of the kernel's records.
    if (pendingMove.has_value() && ! (movedTo && event.cookie == pendingMove->cookie))
        flushMove (events);

    if ((event.mask & IN_Q_OVERFLOW) != 0)
    {
        // An overflow record names no folder, and the lost records may have concerned any of them,
        // so every watch is told.
        for (const auto& [watchId, watch] : watches)
            events.push_back (missedEvent (watchId, watch.folder));

        return;
    }

    const std::string name = event.len > 0 ? std::string (event.name) : std::string();

    if ((event.mask & IN_MOVED_FROM) != 0)
    {
        // Reported later, since only the next record shows whether this is a rename or a departure
        // to somewhere unwatched.
        pendingMove = PendingMove { event.wd, event.cookie, name };
        return;
    }

    if (movedTo)
    {
        if (pendingMove.has_value())
        {
            const auto from = *pendingMove;
            pendingMove.reset();
            handleMove (from, event.wd, name, events);
        }
        else
        {
            // No first half was seen, so the entry came from outside the watched folders; the
            // descriptor of -1 has no owners, and the move becomes an Add.
            handleMove ({ -1, 0, {} }, event.wd, name, events);
        }

        return;
    }

    for (const auto& owner : ownersOf (event.wd))
    {
        const auto found = watches.find (owner.watchId);

        if (found == watches.end())
            continue;

        auto& watch = found->second;

        if ((event.mask & IN_CREATE) != 0)
        {
            events.push_back (eventFor (owner.watchId, watch, owner.relativeFolder, name, FileAction::Add));
            const auto relativePath = joinRelative (owner.relativeFolder, name);

            // Things may be made inside the new folder before it has a kernel watch, so its
            // contents are walked and reported. An entry made after the kernel watch but before
            // the listing can be reported twice, by the walk and by its own record.
            if (watch.recursive && FolderWalk::isDirectory (watch.folderWithSeparator + relativePath))
                addTree (owner.watchId, watch, relativePath, true, &events);
        }
        else if ((event.mask & IN_DELETE) != 0)
        {
            events.push_back (eventFor (owner.watchId, watch, owner.relativeFolder, name, FileAction::Delete));
        }
        else if ((event.mask & IN_CLOSE_WRITE) != 0)
        {
            events.push_back (eventFor (owner.watchId, watch, owner.relativeFolder, name, FileAction::Modified));
        }
        else if ((event.mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT)) != 0)
        {
            // A folder below the watched one is reported by its parent.
            if (owner.relativeFolder.empty())
                handleRootGone (owner.watchId, events);
        }
        else if ((event.mask & IN_IGNORED) != 0)
        {
            const auto folder = watch.folders.find (owner.relativeFolder);

            // The number is compared because the path may have got another kernel watch since;
            // only the one that the kernel has ended may be erased.
            if (folder != watch.folders.end() && folder->second == event.wd)
                watch.folders.erase (folder);
        }
    }

    if ((event.mask & IN_IGNORED) != 0)
        owners.erase (event.wd);
}

// Reports a move to each watch as that watch sees it: Moved within one folder, Delete and Add
// between two folders, only Delete when the target is unwatched, and only Add when the source is.
// Entries inside a folder that leaves get no Delete of their own.
void InotifyWatches::handleMove (const PendingMove& from, int toDescriptor, const std::string& toName,
                                 std::vector<WatchEvent>& events)
{
    const auto fromOwners = from.descriptor >= 0 ? ownersOf (from.descriptor) : std::vector<Owner>();
    const auto toOwners = toDescriptor >= 0 ? ownersOf (toDescriptor) : std::vector<Owner>();

    // A set, so that a watch that sees both sides is handled once, with both of them known.
    std::set<WatchId> involved;

    for (const auto& owner : fromOwners)
        involved.insert (owner.watchId);

    for (const auto& owner : toOwners)
        involved.insert (owner.watchId);

    const auto folderOf = [] (const std::vector<Owner>& list, WatchId watchId) -> std::optional<std::string>
    {
        for (const auto& owner : list)
            if (owner.watchId == watchId)
                return owner.relativeFolder;

        return std::nullopt;
    };

    for (const auto watchId : involved)
    {
        const auto found = watches.find (watchId);

        if (found == watches.end())
            continue;

        auto& watch = found->second;
        const auto fromFolder = folderOf (fromOwners, watchId);
        const auto toFolder = folderOf (toOwners, watchId);

        if (fromFolder.has_value())
        {
            if (toFolder.has_value() && from.descriptor == toDescriptor)
            {
                auto event = eventFor (watchId, watch, *toFolder, toName, FileAction::Moved);
                event.oldFilename = from.name;
                events.push_back (std::move (event));
            }
            else
            {
                events.push_back (eventFor (watchId, watch, *fromFolder, from.name, FileAction::Delete));
            }

            const auto oldPath = joinRelative (*fromFolder, from.name);

            // Must come before addTree below: the renamed folders are then met as already here, so
            // their contents are reported under the new path.
            if (toFolder.has_value())
                renameTree (watchId, watch, oldPath, joinRelative (*toFolder, toName));
            else
                dropTree (watchId, watch, oldPath);
        }

        if (toFolder.has_value())
        {
            if (! fromFolder.has_value() || from.descriptor != toDescriptor)
                events.push_back (eventFor (watchId, watch, *toFolder, toName, FileAction::Add));

            const auto newPath = joinRelative (*toFolder, toName);

            // A folder that arrives under a new name shows what it holds.
            if (watch.recursive && FolderWalk::isDirectory (watch.folderWithSeparator + newPath))
                addTree (watchId, watch, newPath, true, &events);
        }
    }
}

void InotifyWatches::handleRootGone (WatchId watchId, std::vector<WatchEvent>& events)
{
    const auto found = watches.find (watchId);

    // A root may give several such records, for instance when it is moved and then deleted. The
    // first one empties the folders, so later ones report nothing.
    if (found == watches.end() || found->second.folders.empty())
        return;

    auto& watch = found->second;
    events.push_back (folderGoneEvent (watchId, watch.folder));

    // A moved folder would keep its kernel watches and go on reporting changes under its old path.
    dropTree (watchId, watch, {});

    // Polling notices when the folder is made again; inotify cannot.
    watch.exhausted = true;
}

} // namespace orv
