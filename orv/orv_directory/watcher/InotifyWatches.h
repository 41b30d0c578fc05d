#pragma once

namespace orv
{
/** The inotify back end: one inotify instance serving every native watch of a
    FileWatcher, with one kernel watch per folder of a recursive watch.

    The kernel reports a rename as two events sharing a cookie; the second may
    arrive in a later read, so an unmatched "moved from" waits until the next
    read or until flushPendingMove, after which it counts as a move out of the
    tree. Used under the FileWatcher's state lock only (which read lets go
    of while it walks).
*/
class InotifyWatches
{
public:
    /** @param watchLimit  the most kernel watches to hold; reaching it counts
                           as the system running out of watches */
    explicit InotifyWatches (int watchLimit);
    ~InotifyWatches();

    /** False when inotify could not be started. */
    bool isAvailable() const noexcept { return descriptor >= 0; }
    int getDescriptor() const noexcept { return descriptor; }

    /** Watches a folder (and with recursive every folder below it). Returns
        false when that cannot be done natively (out of watches, or the kernel
        refused the folder); the watch is then not held. */
    bool add (WatchId watchId, const std::string& folder, bool recursive);
    /** Watches several folders recursively in one walk over all of them,
        which hands visit every entry it lists: a folder is watched before
        its entries are read, so that nothing made in between goes
        unreported. held tells, per folder, whether its watch is held
        natively; the walk goes on for visit either way. Returns whether the
        walk was complete (FolderWalk). */
    bool addAll (const std::vector<WatchId>& watchIds, const std::vector<std::string>& folders,
                 const FolderWalk::StartsVisitor& visit, std::vector<bool>& held);
    void remove (WatchId watchId);
    bool contains (WatchId watchId) const { return watches.count (watchId) != 0; }
    /** The folders that hold a kernel watch for this watch. */
    std::vector<std::string> foldersOf (WatchId watchId) const;

    /** Reads what the kernel has queued and appends it as events. Watches
        that ran out of kernel watches on the way, or whose folder went away,
        are appended to exhausted: their events so far are reported, and the
        caller must move them to another back end. The state lock is released
        while a folder tree that appeared is walked, and taken again for each
        kernel watch made on the way. */
    void read (std::vector<WatchEvent>& events, std::vector<WatchId>& exhausted, std::unique_lock<std::mutex>& lock);

    bool hasPendingMove() const noexcept { return pendingMove.has_value(); }
    /** The pending "moved from" has waited long enough: it left the tree.
        Lets go of the lock as read does. */
    void flushPendingMove (std::vector<WatchEvent>& events, std::unique_lock<std::mutex>& lock);

private:
    struct Watch
    {
        std::string folder;
        std::string folderWithSeparator;
        bool recursive = false;
        /** Folder relative to the watched one ("" for itself) → kernel watch. */
        std::map<std::string, int> folders;
        bool exhausted = false;
    };

    struct Owner
    {
        WatchId watchId;
        std::string relativeFolder;
    };

    struct PendingMove
    {
        int descriptor;
        std::uint32_t cookie;
        std::string name;
    };

    enum class AddResult
    {
        added,
        alreadyHere,
        elsewhere,
        failed,
        exhausted
    };

    AddResult addFolder (WatchId watchId, Watch& watch, const std::string& relativeFolder);
    /** Watches a folder that appeared in the tree and everything below it; with
        reportContents, every entry found inside is reported as added. */
    void addTree (WatchId watchId, Watch& watch, const std::string& relativeFolder,
                  bool reportContents, std::vector<WatchEvent>* events);
    void dropTree (WatchId watchId, Watch& watch, const std::string& relativeFolder);
    void renameTree (WatchId watchId, Watch& watch, const std::string& from, const std::string& to);
    void releaseDescriptor (int kernelWatch, WatchId watchId);

    void flushMove (std::vector<WatchEvent>& events);
    void handle (const struct inotify_event& event, std::vector<WatchEvent>& events);
    void handleMove (const PendingMove& from, int toDescriptor, const std::string& toName,
                     std::vector<WatchEvent>& events);
    void handleRootGone (WatchId watchId, std::vector<WatchEvent>& events);

    WatchEvent eventFor (WatchId watchId, const Watch& watch, const std::string& relativeFolder,
                         const std::string& name, FileAction action) const;
    std::vector<Owner> ownersOf (int kernelWatch) const;

    int descriptor = -1;
    int watchLimit;
    std::map<WatchId, Watch> watches;
    std::map<int, std::vector<Owner>> owners;
    std::optional<PendingMove> pendingMove;
    /** During read: the state lock, which a walk may let go of. */
    std::unique_lock<std::mutex>* walkLock = nullptr;
    std::thread::id walkThread;
};

} // namespace orv
