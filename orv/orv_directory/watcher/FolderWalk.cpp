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
    // Breadth first, with each folder's depth below the start: when the
    // bound is reached, what is left out lies deepest (inside a link to a
    // big tree, say), not beside it.
    std::deque<std::pair<std::filesystem::path, std::size_t>> waiting;

    const auto enter = [&] (const std::filesystem::path& path, std::size_t depth)
    {
        const auto identity = identityOf (path);

        if (! identity.empty() && entered.insert (identity).second)
            waiting.emplace_back (path, depth);
    };

    enter (folder, 0);
    std::size_t listed = 0;

    while (! waiting.empty() && listed < MaxEntries)
    {
        const auto [path, depth] = std::move (waiting.front());
        waiting.pop_front();

        std::error_code error;
        std::filesystem::directory_iterator iterator (path, error);

        for (; ! error && iterator != std::filesystem::directory_iterator() && listed < MaxEntries;
             iterator.increment (error))
        {
            const auto entry = iterator->path();
            std::error_code statusError;
            const auto status = iterator->status (statusError);
            const auto entryIsDirectory = ! statusError && std::filesystem::is_directory (status);
            ++listed;

            if (! statusError && isSpecial (status))
                continue;

            if (visit (entry, entryIsDirectory) && entryIsDirectory && recursive && depth + 1 < MaxDepth)
                enter (entry, depth + 1);
        }
    }
}

} // namespace orv
