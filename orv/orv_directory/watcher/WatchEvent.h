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

} // namespace orv
