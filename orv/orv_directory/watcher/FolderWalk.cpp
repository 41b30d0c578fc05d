/*
 * Works through one queue: the starts go in first, then each folder taken from the front shows its
 * entries to the visitor, and the subfolders it accepts join the back. The opening callback runs
 * between taking a folder and reading it, so a caller can start watching before the listing. The
 * identities entered, the answers per device, the deadline and the folder count belong to a single
 * call, so walks share no state. The predicates answer with a plain yes or no and turn failures to
 * examine a path into no.
 */
namespace orv
{
namespace
{
    bool isSpecial (std::filesystem::file_status status)
    {
        return std::filesystem::is_fifo (status) || std::filesystem::is_socket (status)
            || std::filesystem::is_block_file (status) || std::filesystem::is_character_file (status);
    }

    // The file system types that describe the kernel's state rather than
    // hold files: procfs, sysfs, devpts, cgroups v1 and v2, debugfs,
    // tracefs, securityfs, selinuxfs, pstore, bpf, configfs, fusectl,
    // mqueue, binfmt_misc, efivarfs, hugetlbfs and nsfs.
    constexpr std::array<long, 17> pseudoTypes {
        0x9fa0, 0x62656572, 0x1cd1, 0x27e0eb, 0x63677270, 0x64626720, 0x74726163, 0x73636673, (long) 0xf97cff8c,
        0x6165676c, (long) 0xcafe4a11, 0x62656570, 0x65735543, 0x19800202, 0x42494e4d, (long) 0xde5e81e4,
        (long) 0x958458f6,
    };
    constexpr long tmpfsType = 0x01021994;

    // A path whose file system cannot be asked counts as an ordinary one.
    bool isPseudoType (const char* path, dev_t device)
    {
        struct statfs info {};

        if (::statfs (path, &info) != 0)
            return false;

        const auto type = (long) info.f_type;

        if (std::find (pseudoTypes.begin(), pseudoTypes.end(), type) != pseudoTypes.end())
            return true;

        // devtmpfs reports itself as tmpfs, like /tmp may: only the one
        // mounted on /dev is the device folder.
        struct stat devices {};
        return type == tmpfsType && ::stat ("/dev", &devices) == 0 && devices.st_dev == device;
    }

    // Inode numbers are unique only within one device, so both parts are needed to recognise a
    // folder reached by another path. The ordering is what lets std::set hold it.
    struct Identity
    {
        dev_t device;
        ino_t inode;
        auto operator<=> (const Identity&) const = default;
    };
} // namespace

bool FolderWalk::isDirectory (const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_directory (path, error);
}

bool FolderWalk::isSpecialFile (const std::filesystem::path& path)
{
    std::error_code error;
    return isSpecial (std::filesystem::status (path, error));
}

bool FolderWalk::isOnPseudoFileSystem (const std::filesystem::path& folder)
{
    struct stat info {};
    return ::stat (folder.c_str(), &info) == 0 && isPseudoType (folder.c_str(), info.st_dev);
}

bool FolderWalk::walk (const std::filesystem::path& folder, bool recursive, const Visitor& visit)
{
    return walk (std::vector<std::filesystem::path> { folder },
                 [&] (std::size_t, const std::filesystem::path& entry, bool isDirectory)
                 {
                     // The visitor stands first so that it sees the direct entries even when
                     // recursive is false; the flag then only stops the descent.
                     return visit (entry, isDirectory) && recursive;
                 });
}

bool FolderWalk::walk (const std::vector<std::filesystem::path>& starts, const StartsVisitor& visit,
                       const Opening& opening)
{
    struct Waiting
    {
        std::filesystem::path path;
        std::size_t start;
        std::size_t depth;
    };

    const auto deadline = std::chrono::steady_clock::now() + MaxTime;
    // Folders entered, by start: each start's tree is cut of its own cycles.
    std::vector<std::set<Identity>> entered (starts.size());
    // Whether a device holds a pseudo file system, asked once per device.
    std::map<dev_t, bool> pseudoDevices;
    std::deque<Waiting> waiting;
    bool complete = true;

    // Queues a folder unless it is gone, on a pseudo file system or already entered below this
    // start. The stat follows links, so a link and its target give the same identity.
    const auto enter = [&] (const std::filesystem::path& path, std::size_t start, std::size_t depth)
    {
        struct stat info {};

        if (::stat (path.c_str(), &info) != 0 || ! S_ISDIR (info.st_mode))
            return;

        auto pseudo = pseudoDevices.find (info.st_dev);

        if (pseudo == pseudoDevices.end())
            pseudo = pseudoDevices.emplace (info.st_dev, isPseudoType (path.c_str(), info.st_dev)).first;

        if (pseudo->second || ! entered[start].insert ({ info.st_dev, info.st_ino }).second)
            return;

        // Starts have depth 0, so the deepest folder queued has depth 63. One at depth 64 has been
        // shown to the visitor already, but its contents are left out and the result becomes
        // false.
        if (depth >= MaxDepth)
            complete = false;
        else
            waiting.push_back ({ path, start, depth });
    };

    for (std::size_t start = 0; start < starts.size(); ++start)
        enter (starts[start], start, 0);

    for (std::size_t folders = 0; ! waiting.empty(); ++folders)
    {
        // Checked between folders only, so a listing once begun is not cut short. A tree of
        // exactly 2000 folders still counts as complete, because the empty queue ends the loop
        // before this test.
        if (folders >= MaxFolders || std::chrono::steady_clock::now() >= deadline)
        {
            complete = false;
            break;
        }

        const auto folder = std::move (waiting.front());
        waiting.pop_front();

        if (opening)
            opening (folder.start, folder.path);

        std::error_code error;
        std::filesystem::directory_iterator iterator (folder.path, error);

        // A failed open or increment ends this folder's listing only; the walk goes on with the
        // next one and the result stays as it was.
        for (; ! error && iterator != std::filesystem::directory_iterator(); iterator.increment (error))
        {
            const auto entry = iterator->path();
            // Kept apart from the iterator's error, so that one entry that cannot be examined does
            // not end the loop over its neighbours.
            std::error_code statusError;
            const auto status = iterator->status (statusError);
            const auto entryIsDirectory = ! statusError && std::filesystem::is_directory (status);

            if (! statusError && isSpecial (status))
                continue;

            if (visit (folder.start, entry, entryIsDirectory) && entryIsDirectory)
                enter (entry, folder.start, folder.depth + 1);
        }
    }

    return complete;
}

} // namespace orv
