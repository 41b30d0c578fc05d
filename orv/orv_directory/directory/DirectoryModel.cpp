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

    const std::filesystem::path rootPath (rootFolder.getFullPathName().toStdString());

    FolderWalk::walk (rootPath, true, [&] (const std::filesystem::path& entry, bool isDirectory)
    {
        const juce::File file (juce::String::fromUTF8 (entry.c_str()));

        if (IsTemporaryFile (file))
            return false;

        const auto taken = filter == nullptr
                        || (isDirectory ? filter->isDirectorySuitable (file) : filter->isFileSuitable (file));

        if (taken)
            handleAddUpdate (internalGetValueTreeAt (file, true), file);

        return true;
    });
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
