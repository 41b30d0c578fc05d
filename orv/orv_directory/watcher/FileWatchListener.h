#pragma once

namespace orv
{
/** Identifies one watch of a FileWatcher; negative values mean a watch that
    could not be made. */
using WatchId = long;

/** What happened to an entry of a watched folder. */
enum class FileAction
{
    Add = 1,
    Delete = 2,
    Modified = 3,
    /** Renamed within one folder. A move between folders arrives as Delete
        followed by Add. */
    Moved = 4
};

/** Receives the changes that a FileWatcher sees.

    Both callbacks run on the watcher's thread. They may add or remove watches,
    but must not destroy the watcher.
*/
class FileWatchListener
{
public:
    virtual ~FileWatchListener() = default;

    /** @param dir          the watched folder as it was given to addWatch, or a
                            folder below it, always ending with a separator
        @param filename     the entry's name within dir
        @param oldFilename  for Moved, the entry's previous name within dir;
                            empty otherwise
        A folder that appears (created, renamed or moved in) under a recursive
        watch is followed by an Add for every entry inside it. When the
        watched folder itself goes away, dir is its parent and filename its
        name. */
    virtual void handleFileAction (WatchId watchId,
                                   const std::string& dir,
                                   const std::string& filename,
                                   FileAction action,
                                   const std::string& oldFilename) = 0;

    /** The system dropped changes below dir (its event queue overflowed);
        what changed is unknown. */
    virtual void handleMissedFileActions (WatchId watchId, const std::string& dir)
    {
        juce::ignoreUnused (watchId, dir);
    }
};

} // namespace orv
