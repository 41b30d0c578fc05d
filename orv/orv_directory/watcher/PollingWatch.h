#pragma once

namespace orv
{
/** The polling back end for one watch: keeps a picture of the folder tree and
    reports the differences each time it looks again.

    Renames are recognised by the entry's identity on disk (device and inode,
    and for files also size and modification time): within one folder they
    become Moved, between folders Delete then Add. The contents of a folder
    that was removed are not reported one by one; the contents of a folder
    that appeared are. Used on the watcher's thread only.
*/
class PollingWatch
{
public:
    PollingWatch (WatchId watchId, std::string folder, bool recursive);

    /** Looks at the folder again and appends what changed since last time.
        When the watched folder itself goes, reports that once; when it comes
        back, reports missed changes and watches it from then on. */
    void poll (std::vector<WatchEvent>& events);

    /** Whether the folder was missing when last looked at. */
    bool isGone() const noexcept { return gone; }

private:
    struct EntryState
    {
        bool isDirectory = false;
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::int64_t size = 0;
        std::int64_t modifiedNs = 0;
    };

    using Picture = std::map<std::string, EntryState>;

    bool takePicture (Picture& picture) const;
    static bool isSameEntry (const EntryState& a, const EntryState& b);
    WatchEvent eventFor (const std::string& relativePath, FileAction action) const;

    WatchId watchId;
    std::string folder;
    std::string folderWithSeparator;
    bool recursive;
    bool gone = false;
    Picture picture;
};

} // namespace orv
