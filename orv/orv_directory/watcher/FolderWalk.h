#pragma once

namespace orv
{
/** Lists the entries below one or more folders without ever running in
    circles.

    Breadth first over all the starts together: every entry one level down
    in any of them comes before any entry two levels down, each folder's
    entries in the file system's order. Hidden entries are included and
    symbolic links are followed, but a folder reached a second time below
    the same start (through a link back to one of its parents, or two links
    to one folder) is listed and not entered again. Entries that cannot be
    examined are listed as files; folders that cannot be read are listed and
    not entered. FIFOs, sockets and devices are left out: they are never
    presets, and opening one may block. Folders of pseudo file systems
    (/proc, /sys, /dev and their kin, told by the file system's type) are
    listed and never entered: they hold no presets, and a link to the disk's
    root would otherwise spend the walk and the watches there.

    A walk is bounded by what keeps its caller responsive, never by how many
    entries a folder holds: it enters at most MaxFolders folders, none more
    than MaxDepth levels below its start, and none once MaxTime has passed.
    A folder that was entered is always listed to its end. Being breadth
    first, what a bound leaves out lies deepest (inside a link to a big
    tree, say), never beside it.
*/
class FolderWalk
{
public:
    /** Called for every entry; for a folder, returning false skips its
        contents. */
    using Visitor = std::function<bool (const std::filesystem::path& entry, bool isDirectory)>;
    /** The same for a walk over several starts: also told which start the
        entry lies below. */
    using StartsVisitor = std::function<bool (std::size_t start, const std::filesystem::path& entry, bool isDirectory)>;

    static constexpr std::size_t MaxDepth = 64;
    static constexpr std::size_t MaxFolders = 2000;
    static constexpr std::chrono::milliseconds MaxTime { 2000 };

    /** With recursive false only the folder's direct entries are listed.
        Returns false when a bound left folders unlisted. */
    static bool walk (const std::filesystem::path& folder, bool recursive, const Visitor& visit);

    /** Called with each folder that the walk enters, just before it reads
        the folder's entries. */
    using Opening = std::function<void (std::size_t start, const std::filesystem::path& folder)>;

    /** One walk over several folders, sharing the bounds. Returns false
        when a bound left folders unlisted. */
    static bool walk (const std::vector<std::filesystem::path>& starts, const StartsVisitor& visit,
                      const Opening& opening = {});

    /** Whether the path names a folder, following links; false for anything
        that cannot be examined. */
    static bool isDirectory (const std::filesystem::path& path);

    /** Whether the path names a FIFO, a socket or a device, following links. */
    static bool isSpecialFile (const std::filesystem::path& path);

    /** Whether the folder lies on a pseudo file system (procfs, sysfs,
        cgroups, debugfs, the device folder and their kin). */
    static bool isOnPseudoFileSystem (const std::filesystem::path& folder);
};

} // namespace orv
