namespace orv
{
namespace
{
    // The folder's identity: where all of its links lead. Empty when it
    // cannot be resolved.
    std::string identityOf (const std::filesystem::path& folder)
    {
        std::error_code error;
        auto resolved = std::filesystem::canonical (folder, error);
        return error ? std::string() : resolved.string();
    }

    bool isSpecial (std::filesystem::file_status status)
    {
        return std::filesystem::is_fifo (status) || std::filesystem::is_socket (status)
            || std::filesystem::is_block_file (status) || std::filesystem::is_character_file (status);
    }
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

void FolderWalk::walk (const std::filesystem::path& folder, bool recursive, const Visitor& visit)
{
    std::set<std::string> entered;
    std::vector<std::filesystem::directory_iterator> open;

    const auto enter = [&] (const std::filesystem::path& path)
    {
        const auto identity = identityOf (path);

        if (identity.empty() || ! entered.insert (identity).second)
            return;

        std::error_code error;
        std::filesystem::directory_iterator iterator (path, error);

        if (! error)
            open.push_back (std::move (iterator));
    };

    enter (folder);
    std::size_t listed = 0;

    while (! open.empty() && listed < MaxEntries)
    {
        auto& iterator = open.back();

        if (iterator == std::filesystem::directory_iterator())
        {
            open.pop_back();
            continue;
        }

        const auto entry = iterator->path();
        std::error_code error;
        const auto status = iterator->status (error);
        const auto entryIsDirectory = ! error && std::filesystem::is_directory (status);
        const auto special = ! error && isSpecial (status);

        iterator.increment (error);

        if (error)
            open.back() = std::filesystem::directory_iterator();

        ++listed;

        if (special)
            continue;

        if (visit (entry, entryIsDirectory) && entryIsDirectory && recursive && open.size() < MaxDepth)
            enter (entry);
    }
}

} // namespace orv
