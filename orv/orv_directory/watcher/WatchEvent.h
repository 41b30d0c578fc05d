#pragma once

namespace orv
{
/** One change found by a watcher back end, waiting to be handed to the
    watch's listener. */
struct WatchEvent
{
    WatchId watchId = -1;
    std::string dir;
    std::string filename;
    FileAction action = FileAction::Add;
    std::string oldFilename;
    /** Events were lost below dir; the other fields are unused. */
    bool missed = false;
};

/** Joins a path relative to a watched folder ("" for the folder itself) and an
    entry name. */
inline std::string joinRelative (const std::string& relativeFolder, const std::string& name)
{
    return relativeFolder.empty() ? name : relativeFolder + "/" + name;
}

/** The watched folder with exactly one trailing separator. */
inline std::string withTrailingSeparator (const std::string& folder)
{
    return (! folder.empty() && folder.back() == '/') ? folder : folder + "/";
}

/** What a watched folder that has gone reports: a Delete of its name in
    its parent folder. */
inline WatchEvent folderGoneEvent (WatchId watchId, const std::string& folder)
{
    const std::filesystem::path path (folder);
    WatchEvent event;
    event.watchId = watchId;
    event.dir = withTrailingSeparator (path.parent_path().string());
    event.filename = path.filename().string();
    event.action = FileAction::Delete;
    return event;
}

/** What a watch reports when changes below it went unreported. */
inline WatchEvent missedEvent (WatchId watchId, const std::string& folder)
{
    WatchEvent event;
    event.watchId = watchId;
    event.dir = withTrailingSeparator (folder);
    event.missed = true;
    return event;
}

} // namespace orv
