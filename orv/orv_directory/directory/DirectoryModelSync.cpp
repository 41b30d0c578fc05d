namespace orv
{
DirectoryModelSync::DirectoryModelSync()
    : DirectoryModelSync (FileWatcher::Options())
{
}

DirectoryModelSync::DirectoryModelSync (FileWatcher::Options watcherOptions)
    : watcher (watcherOptions)
{
    // Not in the initialiser list: the weak-reference master is constructed
    // after the other members.
    selfReference = this;
}

DirectoryModelSync::~DirectoryModelSync()
{
    // Only the message thread writes the map, so it can be read here
    // unlocked; the lock must not be held while removeWatch waits for a
    // callback that may be waiting for it.
    for (const auto& [watchId, entry] : watches)
        watcher.removeWatch (watchId);

    masterReference.clear();
}

WatchId DirectoryModelSync::syncModel (DirectoryModel& model, const juce::FileFilter* filter)
{
    for (const auto& [watchId, entry] : watches)
        if (entry.model == &model)
            return watchId;

    WatchId watchId = -1;

    {
        // Held across addWatch, so that the first events of the new watch
        // find their entry.
        const std::lock_guard<std::mutex> lock (watchesMutex);
        watchId = watcher.addWatch (model.getRootFolder().getFullPathName().toStdString(), this, true);
        watches[watchId] = Entry { &model, filter, model.getRootFolder() };
    }

    watcher.watch();
    return watchId;
}

bool DirectoryModelSync::scanAndSync (const std::vector<std::pair<DirectoryModel*, juce::File>>& modelsAndRoots,
                                      const juce::FileFilter* scanFilter, const juce::FileFilter* eventFilter)
{
    std::vector<std::string> folders;

    for (const auto& [model, root] : modelsAndRoots)
    {
        model->beginScan (root, scanFilter);
        folders.push_back (model->getRootFolder().getFullPathName().toStdString());
    }

    auto complete = true;

    {
        // Held across the walk, so that the first events of the new watches
        // find their entries.
        const std::lock_guard<std::mutex> lock (watchesMutex);
        const auto watchIds = watcher.addWatches (folders, this, [&] (std::size_t start, const std::filesystem::path& entry, bool isDirectory)
        {
            return modelsAndRoots[start].first->scanEntry (entry, isDirectory);
        }, &complete);

        for (std::size_t index = 0; index < watchIds.size(); ++index)
        {
            auto* const model = modelsAndRoots[index].first;
            watches[watchIds[index]] = Entry { model, eventFilter, model->getRootFolder() };
        }
    }

    for (const auto& [model, root] : modelsAndRoots)
        model->finishScan();

    watcher.watch();
    return complete;
}

std::vector<std::string> DirectoryModelSync::getNativelyWatchedFolders (const DirectoryModel& model) const
{
    for (const auto& [watchId, entry] : watches)
        if (entry.model == &model)
            return watcher.getNativelyWatchedFolders (watchId);

    return {};
}

juce::File DirectoryModelSync::fileOf (const std::string& dir, const std::string& filename)
{
    return juce::File (DirectoryModel::TextOfPath (dir + filename));
}

void DirectoryModelSync::handleFileAction (WatchId watchId,
                                           const std::string& dir,
                                           const std::string& filename,
                                           FileAction action,
                                           const std::string& oldFilename)
{
    juce::File rootFolder;

    {
        const std::lock_guard<std::mutex> lock (watchesMutex);
        const auto found = watches.find (watchId);

        if (found == watches.end())
            return;

        rootFolder = found->second.rootFolder;
    }

    const auto file = fileOf (dir, filename);

    if (file != rootFolder && ! file.isAChildOf (rootFolder))
        return;

    post ([watchId, dir, filename, action, oldFilename] (DirectoryModelSync& sync)
    {
        sync.messageThreadHandleFileAction (watchId, dir, filename, action, oldFilename);
    });
}

void DirectoryModelSync::handleMissedFileActions (WatchId watchId, const std::string&)
{
    {
        const std::lock_guard<std::mutex> lock (watchesMutex);

        if (watches.count (watchId) == 0)
            return;
    }

    // The whole root: what went unreported may lie anywhere below it.
    post ([watchId] (DirectoryModelSync& sync) { sync.messageThreadRescan (watchId); });
}

void DirectoryModelSync::post (std::function<void (DirectoryModelSync&)> call)
{
    juce::MessageManager::callAsync ([self = selfReference, call = std::move (call)]
    {
        if (auto* sync = self.get())
            call (*sync);
    });
}

void DirectoryModelSync::messageThreadRescan (WatchId watchId)
{
    const auto found = watches.find (watchId);

    if (found == watches.end())
        return;

    auto& entry = found->second;
    std::vector<juce::ValueTree> otherRoots;

    for (const auto& [otherId, other] : watches)
        if (other.model != entry.model)
            otherRoots.push_back (other.model->getTree());

    entry.model->rescan (otherRoots);

    auto root = entry.model->getTree();

    if (entry.detachedFrom.isValid() && ! root.getParent().isValid() && entry.rootFolder.isDirectory())
    {
        entry.detachedFrom.appendChild (root, nullptr);
        entry.detachedFrom = {};
    }
}

void DirectoryModelSync::messageThreadHandleFileAction (WatchId watchId,
                                                        const std::string& dir,
                                                        const std::string& filename,
                                                        FileAction action,
                                                        std::string oldFilename)
{
    const auto found = watches.find (watchId);

    if (found == watches.end())
        return;

    auto& model = *found->second.model;
    const auto* filter = found->second.filter;
    const auto file = fileOf (dir, filename);

    // A file being saved comes and goes under its temporary name; only its
    // rename into place shows.
    if (action != FileAction::Moved && DirectoryModel::IsTemporaryFile (file))
        return;

    // A FIFO, socket or device is never an entry of the tree, as at a scan.
    if ((action == FileAction::Add || action == FileAction::Modified) && FolderWalk::isSpecialFile (dir + filename))
        return;

    // What arrives follows the scan's rule: a file shows when the filter
    // takes it, a folder once such a file arrives in it (its node is made on
    // the way). What goes always goes.
    if (filter != nullptr && (action == FileAction::Add || action == FileAction::Modified)
        && (FolderWalk::isDirectory (dir + filename) || ! filter->isFileSuitable (file)))
        return;

    switch (action)
    {
        case FileAction::Add:
        {
            auto node = model.internalGetValueTreeAt (file, true);

            // Folders that get their node only now (left out by a scan's
            // filter, say) must show as folders, not as nameless nodes.
            struct Bare
            {
                juce::ValueTree node;
                juce::File folder;
                std::string path;
            };

            std::vector<Bare> bare;
            auto path = dir + filename;

            for (auto [above, folder] = std::pair (node.getParent(), file.getParentDirectory());
                 above.isValid() && ! above.hasProperty (DirectoryModel::TypeKey);
                 above = above.getParent(), folder = folder.getParentDirectory())
            {
                path = path.substr (0, path.find_last_of ('/', path.size() - 2));
                bare.push_back ({ above, folder, path });
            }

            for (auto it = bare.rbegin(); it != bare.rend(); ++it)
            {
                // As at a scan, a folder the filter refuses stays bare.
                if (filter != nullptr && ! filter->isDirectorySuitable (it->folder))
                    continue;

                DirectoryModel::SetRealPath (it->node, it->path);
                model.handleAddUpdate (it->node, it->folder);
            }

            DirectoryModel::SetRealPath (node, dir + filename);
            model.handleAddUpdate (node, file);
            break;
        }

        case FileAction::Delete:
        {
            auto node = model.internalGetValueTreeAt (file, false);
            auto parent = node.getParent();

            if (node.isValid() && parent.isValid())
            {
                if (node == model.getTree())
                    found->second.detachedFrom = parent;

                parent.removeChild (node, nullptr);
            }

            break;
        }

        case FileAction::Modified:
            model.handleModifyUpdate (model.internalGetValueTreeAt (file, true), file);
            break;

        case FileAction::Moved:
            messageThreadHandleFileAction (watchId, dir, oldFilename, FileAction::Delete, {});
            messageThreadHandleFileAction (watchId, dir, filename, FileAction::Add, {});
            break;

        default:
            break;
    }
}

} // namespace orv
