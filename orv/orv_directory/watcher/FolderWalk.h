#pragma once

namespace orv
{
/** Lists the entries below a folder without ever running in circles.

    Breadth first: a folder's entries come in the file system's order, and
    every folder comes before its contents. Hidden entries are included and symbolic links are followed,
    but a folder reached a second time (through a link back to one of its
    parents, or two links to one folder) is listed and not entered again.
    Entries that cannot be examined are listed as files; folders that cannot
    be read are listed and not entered. FIFOs, sockets and devices are left
    out: they are never presets, and opening one may block.

    A walk is bounded, so that a link to the file-system root or to the home
    folder inside a watched folder cannot make it list the whole disk: it
    enters folders at most MaxDepth levels below the start and stops after
    MaxEntries entries, so what it leaves out lies deepest. No real preset
    library comes near either bound.
*/
class FolderWalk
{
public:
    /** Called for every entry; for a folder, returning false skips its
        contents. */
    using Visitor = std::function<bool (const std::filesystem::path& entry, bool isDirectory)>;

    static constexpr std::size_t MaxDepth = 16;
    static constexpr std::size_t MaxEntries = 20000;

    /** With recursive false only the folder's direct entries are listed. */
    static void walk (const std::filesystem::path& folder, bool recursive, const Visitor& visit);

    /** Whether the path names a folder, following links; false for anything
        that cannot be examined. */
    static bool isDirectory (const std::filesystem::path& path);

    /** Whether the path names a FIFO, a socket or a device, following links. */
    static bool isSpecialFile (const std::filesystem::path& path);
};

} // namespace orv
