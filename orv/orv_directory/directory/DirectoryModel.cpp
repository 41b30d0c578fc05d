namespace orv
{
const juce::Identifier DirectoryModel::TypeKey { "file_type" };
const juce::Identifier DirectoryModel::DirOpenKey { "dir_open" };
const juce::String DirectoryModel::TemporaryFilePrefix { ".orv-saving-" };

bool DirectoryModel::IsTemporaryFile (const juce::File& file)
{
    return file.getFileName().startsWith (TemporaryFilePrefix);
}

bool DirectoryModel::IsFolder (const juce::ValueTree& node)
{
    return static_cast<int> (node.getProperty (TypeKey)) == FolderType;
}

bool DirectoryModel::IsDirOpen (juce::ValueTree node)
{
    return IsFolder (node) && static_cast<bool> (node.getProperty (DirOpenKey));
}

void DirectoryModel::SetDirOpen (juce::ValueTree node, bool open)
{
    if (IsFolder (node))
        node.setProperty (DirOpenKey, open, nullptr);
}

void DirectoryModel::ToggleIsDirOpen (juce::ValueTree node)
{
    SetDirOpen (node, ! IsDirOpen (node));
}

void DirectoryModel::addUpdateHandler (IUpdateHandler* handler)
{
    jassert (handler != nullptr);
    updateHandlers.push_back (handler);
}

namespace
{
    void removeVanished (juce::ValueTree node, const juce::File& folder, const std::vector<juce::ValueTree>& keep)
    {
        for (auto index = node.getNumChildren(); --index >= 0;)
        {
            auto child = node.getChild (index);

            if (std::find (keep.begin(), keep.end(), child) != keep.end())
                continue;

            const auto file = folder.getChildFile (child.getType().toString());

            if (file.exists())
                removeVanished (child, file, keep);
            else
                node.removeChild (index, nullptr);
        }
    }
} // namespace

void DirectoryModel::rescan (const std::vector<juce::ValueTree>& keep)
{
    if (! tree.isValid())
        return;

    removeVanished (tree, rootFolder, keep);
    initialize (rootFolder, scanFilter);
}

void DirectoryModel::initialize (const juce::File& root, const juce::FileFilter* filter)
{
    scanFilter = filter;

    if (! tree.isValid())
    {
        rootFolder = root;
        tree = juce::ValueTree (juce::Identifier (root.getFileName()));
    }

    handleAddUpdate (tree, rootFolder);

    // One bounded walk for the whole scan: a folder's worth is judged from
    // what the walk found below it, never by listing the folder again, which
    // made a link to a big tree cost one walk for every folder met.
    struct Entry
    {
        juce::File file;
        bool isDirectory;
        bool taken;
    };

    std::vector<Entry> entries;
    const std::filesystem::path rootPath (rootFolder.getFullPathName().toStdString());

    FolderWalk::walk (rootPath, true, [&] (const std::filesystem::path& entry, bool isDirectory)
    {
        juce::File file (juce::String::fromUTF8 (entry.c_str()));

        if (IsTemporaryFile (file))
            return false;

        const auto taken = filter == nullptr || (! isDirectory && filter->isFileSuitable (file));
        entries.push_back ({ std::move (file), isDirectory, taken });
        return true;
    });

    if (filter != nullptr)
    {
        // A folder is taken when it holds a taken file and the filter accepts it.
        std::set<juce::String> holding;

        for (const auto& entry : entries)
            if (! entry.isDirectory && entry.taken)
                for (auto folder = entry.file.getParentDirectory();
                     folder.isAChildOf (rootFolder) && holding.insert (folder.getFullPathName()).second;
                     folder = folder.getParentDirectory())
                    ;

        for (auto& entry : entries)
            if (entry.isDirectory)
                entry.taken = holding.count (entry.file.getFullPathName()) != 0 && filter->isDirectorySuitable (entry.file);
    }

    for (const auto& entry : entries)
        if (entry.taken)
            handleAddUpdate (internalGetValueTreeAt (entry.file, true), entry.file);
}

void DirectoryModel::handleAddUpdate (juce::ValueTree node, juce::File file) const
{
    const auto isFolder = file.getFullPathName().isNotEmpty() && file.isDirectory();
    node.setProperty (TypeKey, isFolder ? FolderType : FileType, nullptr);

    for (auto* handler : updateHandlers)
        handler->onAdd (node, file);
}

void DirectoryModel::handleModifyUpdate (juce::ValueTree node, juce::File file) const
{
    for (auto* handler : updateHandlers)
        handler->onModify (node, file);
}

} // namespace orv
