#pragma once

namespace orv
{
/** Keeps directory models in step with their folders: watches each model's
    root folder and applies every reported change to its tree.

    The watcher's thread only looks up the watch and posts the change; every
    tree change happens on the message thread, so tree listeners always run
    there. Destroy the sync before the models it watches.
*/
class DirectoryModelSync : public FileWatchListener
{
public:
    struct Entry
    {
        DirectoryModel* model = nullptr;
        /** Applied to this watch's events, or null for none. Not owned. */
        const juce::FileFilter* filter = nullptr;
        juce::File rootFolder;
        /** Where the model's root node hung before its folder went away; it
            goes back there when the folder comes back. */
        juce::ValueTree detachedFrom;
    };

    DirectoryModelSync();
    explicit DirectoryModelSync (FileWatcher::Options watcherOptions);
    /** Removes every watch and stops the watcher's thread; changes posted
        before then are dropped when they arrive. */
    ~DirectoryModelSync() override;

    /** Starts watching an initialised model's root folder. A model already
        synced is left as it is. Returns the watch id (negative when the
        folder could not be watched; the model then simply hears nothing).
        Message thread. */
    WatchId syncModel (DirectoryModel& model, const juce::FileFilter* filter);

    /** Scans models and starts watching their folders in one walk over all
        of them (shallower folders first across all, sharing the walk's
        bounds), so that whatever a bound leaves out lies deepest and every
        folder in a tree is watched. Each folder is watched before it is
        read. The models get their update handlers first and are not synced
        yet; scanFilter is initialize's, eventFilter syncModel's. Returns
        false when a bound of the walk left folders out. Message thread. */
    bool scanAndSync (const std::vector<std::pair<DirectoryModel*, juce::File>>& modelsAndRoots,
                      const juce::FileFilter* scanFilter, const juce::FileFilter* eventFilter);

    /** The folders that the model's watch holds native watches on. */
    std::vector<std::string> getNativelyWatchedFolders (const DirectoryModel& model) const;

    /** The watcher's callback, on its thread: posts the change to the message
        thread when it lies at or below the watched root folder. */
    void handleFileAction (WatchId watchId,
                           const std::string& dir,
                           const std::string& filename,
                           FileAction action,
                           const std::string& oldFilename) override;

    /** The watcher's callback when changes went unreported (its queue
        overflowed, or the watch had to be made again): posts a rescan of the
        watched model to the message thread. */
    void handleMissedFileActions (WatchId watchId, const std::string& dir) override;

    /** Rescans the watched model, and hangs its root node back where it was
        when its folder has come back. Message thread. */
    void messageThreadRescan (WatchId watchId);

    /** Applies one change to the watched model's tree. Message thread. */
    void messageThreadHandleFileAction (WatchId watchId,
                                        const std::string& dir,
                                        const std::string& filename,
                                        FileAction action,
                                        std::string oldFilename);

private:
    static juce::File fileOf (const std::string& dir, const std::string& filename);
    /** Runs the call on the message thread unless the sync is gone by then. */
    void post (std::function<void (DirectoryModelSync&)> call);

    // Written on the message thread, read on the watcher's thread.
    std::mutex watchesMutex;
    std::map<WatchId, Entry> watches;
    FileWatcher watcher;
    // Made once here, so the watcher's thread only copies it.
    juce::WeakReference<DirectoryModelSync> selfReference;

    JUCE_DECLARE_WEAK_REFERENCEABLE (DirectoryModelSync)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DirectoryModelSync)
};

} // namespace orv
