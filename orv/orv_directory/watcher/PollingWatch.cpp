/*
 * Finds changes by comparing two pictures of the folder, each a map from relative path to the
 * entry's state. poll takes a new picture, sorts the differences into removed, added and modified
 * paths, and pairs removed with added ones to recognise renames. Deletes and moves are appended
 * first, then additions, then modifications. The constructor takes the first picture, so entries
 * present at the start raise no events, and neither does a file made and deleted between two
 * polls. While gone is set the picture is empty.
 */
namespace orv
{
namespace
{
    // "a/b/c" gives "a/b", and "c" gives "", which stands for the watched folder itself.
    std::string parentOf (const std::string& relativePath)
    {
        const auto slash = relativePath.rfind ('/');
        return slash == std::string::npos ? std::string() : relativePath.substr (0, slash);
    }

    std::string nameOf (const std::string& relativePath)
    {
        const auto slash = relativePath.rfind ('/');
        return slash == std::string::npos ? relativePath : relativePath.substr (slash + 1);
    }
} // namespace

// folderWithSeparator is built from the member folder, so folder must stay declared before it in
// the class.
PollingWatch::PollingWatch (WatchId watchIdToUse, std::string folderToWatch, bool watchRecursively)
    : watchId (watchIdToUse),
      folder (std::move (folderToWatch)),
      folderWithSeparator (withTrailingSeparator (folder)),
      recursive (watchRecursively)
{
    gone = ! takePicture (picture);
}

bool PollingWatch::takePicture (Picture& result) const
{
    struct stat info {};

    if (::stat (folder.c_str(), &info) != 0 || ! S_ISDIR (info.st_mode))
        return false;

    FolderWalk::walk (folder, recursive, [&] (const std::filesystem::path& entry, bool)
    {
        EntryState state;
        struct stat entryInfo {};

        // When stat fails, as for a dangling link, the entry is still recorded, with zeros for its
        // state.
        if (::stat (entry.c_str(), &entryInfo) == 0)
        {
            state.isDirectory = S_ISDIR (entryInfo.st_mode);
            state.device = (std::uint64_t) entryInfo.st_dev;
            state.inode = (std::uint64_t) entryInfo.st_ino;
            state.size = (std::int64_t) entryInfo.st_size;
            // The cast comes before the multiplication to keep it in 64 bits: 5 s and 7 ns become
            // 5000000007.
            state.modifiedNs = (std::int64_t) entryInfo.st_mtim.tv_sec * 1000000000 + entryInfo.st_mtim.tv_nsec;
        }

        // With the folder "/a/b", cutting the 5 characters of "/a/b/" turns "/a/b/c/d.txt" into
        // "c/d.txt".
        result[entry.string().substr (folderWithSeparator.size())] = state;
        return true;
    });

    return true;
}

bool PollingWatch::isSameEntry (const EntryState& a, const EntryState& b)
{
    // Inode 0 marks an entry whose stat failed; two of those must not pass for a rename.
    if (a.isDirectory != b.isDirectory || a.device != b.device || a.inode != b.inode || a.inode == 0)
        return false;

    // A freed inode can be handed to a new file at once; a renamed file keeps
    // its size and modification time.
    return a.isDirectory || (a.size == b.size && a.modifiedNs == b.modifiedNs);
}

WatchEvent PollingWatch::eventFor (const std::string& relativePath, FileAction action) const
{
    const auto parent = parentOf (relativePath);
    WatchEvent event;
    event.watchId = watchId;
    event.dir = folderWithSeparator + (parent.empty() ? std::string() : parent + "/");
    event.filename = nameOf (relativePath);
    event.action = action;
    return event;
}

void PollingWatch::poll (std::vector<WatchEvent>& events)
{
    if (gone)
    {
        // Back again (the user made the folder anew): what it holds now is
        // for the listener to find out.
        if (takePicture (picture))
        {
            gone = false;
            events.push_back (missedEvent (watchId, folder));
        }

        return;
    }

    Picture now;

    if (! takePicture (now))
    {
        gone = true;
        // takePicture adds to the map without erasing, so stale entries would survive into the
        // picture taken when the folder returns.
        picture.clear();
        events.push_back (folderGoneEvent (watchId, folder));
        return;
    }

    std::vector<std::string> removed, added;
    std::vector<std::string> modified;

    for (const auto& [path, state] : picture)
    {
        const auto found = now.find (path);

        // A file replaced by a folder of the same name lands in both removed and added. Folders
        // are never listed as modified. The inode check catches a file replaced by another:
        // renaming a.tmp over a.txt gives Delete for a.tmp and Modified for a.txt.
        if (found == now.end() || found->second.isDirectory != state.isDirectory)
            removed.push_back (path);
        else if (! state.isDirectory && (found->second.size != state.size
                                         || found->second.modifiedNs != state.modifiedNs
                                         || found->second.inode != state.inode))
            modified.push_back (path);
    }

    for (const auto& [path, state] : now)
    {
        const auto found = picture.find (path);

        if (found == picture.end() || found->second.isDirectory != state.isDirectory)
            added.push_back (path);
    }

    const std::set<std::string> removedSet (removed.begin(), removed.end());
    std::set<std::string> addedByMove;

    const auto hasRemovedAncestor = [&] (const std::string& path)
    {
        for (auto parent = parentOf (path); ! parent.empty(); parent = parentOf (parent))
            if (removedSet.count (parent) != 0)
                return true;

        return false;
    };

    // Deepest first, so that a folder's own removal is reported after nothing
    // else inside it is.
    for (auto it = removed.rbegin(); it != removed.rend(); ++it)
    {
        const auto& oldPath = *it;

        if (hasRemovedAncestor (oldPath))
            continue;

        const auto& oldState = picture.at (oldPath);
        std::optional<std::string> newPath;

        for (const auto& candidate : added)
        {
            // Hard links share an inode, so a new path already claimed by one move is skipped for
            // the next.
            if (addedByMove.count (candidate) == 0 && isSameEntry (oldState, now.at (candidate)))
            {
                newPath = candidate;
                break;
            }
        }

        // A Moved event has one dir for both names. A move between folders therefore becomes a
        // Delete here, and its new path stays in added for the loop below.
        if (newPath.has_value() && parentOf (*newPath) == parentOf (oldPath))
        {
            auto event = eventFor (*newPath, FileAction::Moved);
            event.oldFilename = nameOf (oldPath);
            events.push_back (std::move (event));
            addedByMove.insert (*newPath);
        }
        else
        {
            events.push_back (eventFor (oldPath, FileAction::Delete));
        }
    }

    // Map order puts "sub" before "sub/x", so a folder is announced ahead of its contents.
    for (const auto& path : added)
        if (addedByMove.count (path) == 0)
            events.push_back (eventFor (path, FileAction::Add));

    for (const auto& path : modified)
        events.push_back (eventFor (path, FileAction::Modified));

    picture = std::move (now);
}

} // namespace orv
