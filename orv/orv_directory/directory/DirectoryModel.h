#pragma once

namespace orv
{
/** A directory tree built by scanning its folder once; DirectoryModelSync
    keeps it in step afterwards. Every node gets "file_type" and whatever the
    update handlers set. Message thread only. */
class DirectoryModel : public DirectoryTree
{
public:
    /** Sets further properties on nodes as their entries are added or
        modified. Not owned by the model; must outlive it. */
    class IUpdateHandler
    {
    public:
        virtual ~IUpdateHandler() = default;
        virtual void onAdd (juce::ValueTree node, juce::File file) = 0;
        virtual void onModify (juce::ValueTree node, juce::File file) = 0;
    };

    /** "file_type": FolderType or FileType. */
    static const juce::Identifier TypeKey;
    /** "dir_open": whether a folder is shown open; absent means closed. */
    static const juce::Identifier DirOpenKey;

    /** "real_path": set only on a node whose entry's path is no valid UTF-8,
        holding that path as the file system gives it (binary). Its "path"
        and node type then carry the invalid bytes escaped (TextOfPath). */
    static const juce::Identifier RealPathKey;

    /** A path's bytes read as UTF-8, each byte that is no part of a valid
        sequence (0x80 to 0xFF) written as the lone surrogate U+DC00 + byte,
        which no valid UTF-8 decodes to: names that differ only in such bytes
        stay apart from each other and from every valid name, and BytesOfPath
        gives the bytes back. valid tells whether no byte was escaped. */
    static juce::String TextOfPath (const std::string& bytes, bool* valid = nullptr);
    /** The bytes of a path that TextOfPath read: the inverse of it. */
    static std::string BytesOfPath (const juce::String& text);
    /** The text to show for a name that TextOfPath read: each escaped byte
        as a backslash, "x" and two upper-case hex digits, which any font can
        draw (U+FFFD is not in every font, and would make names that differ
        in such bytes look alike). */
    static juce::String ReadableText (const juce::String& text);
    /** Where the node's entry really is: its "real_path", else its "path". */
    static std::string RealPathOf (const juce::ValueTree& node);
    /** Records the entry's real path on its node when it differs from the
        text of that path. */
    static void SetRealPath (juce::ValueTree node, const std::string& bytes);

    /** Plus a byte, the character that stands for that byte in a path that
        is no valid UTF-8 (TextOfPath). */
    static constexpr juce::juce_wchar EscapedByteBase = 0xdc00;

    static constexpr int FolderType = 1;
    /** Anything that is not a folder, also entries that cannot be examined. */
    static constexpr int FileType = 2;

    /** The start of the names of files that are being written and renamed
        into place (".orv-saving-" and 16 hex digits): hidden, and never
        shown in a tree, neither by a scan nor through watched changes. */
    static const juce::String TemporaryFilePrefix;
    static bool IsTemporaryFile (const juce::File& file);

    /** Whether the node's "file_type" says folder. */
    static bool IsFolder (const juce::ValueTree& node);
    static bool IsDirOpen (juce::ValueTree node);
    /** Only folders open and close; other nodes are left alone. */
    static void SetDirOpen (juce::ValueTree node, bool open);
    static void ToggleIsDirOpen (juce::ValueTree node);

    /** Call before initialize. */
    void addUpdateHandler (IUpdateHandler* handler);

    /** Scans the folder: every entry below it (hidden ones included, links
        followed without running in circles) that the filter accepts gets a
        node; with a filter, a folder also needs a taken file below it. The
        whole scan is one bounded walk (FolderWalk), so its cost does not
        grow with what the filter asks. The filter may be null. A second
        call scans again into the existing tree. Returns false when a bound
        of the walk left folders out. */
    bool initialize (const juce::File& root, const juce::FileFilter* filter);

    /** initialize in three steps, for a walk run elsewhere (a sync's, which
        watches the folders as it goes): begin, hand scanEntry every entry
        the walk lists (it tells whether to enter a folder), then finish. */
    void beginScan (const juce::File& root, const juce::FileFilter* filter);
    bool scanEntry (const std::filesystem::path& entry, bool isDirectory);
    void finishScan();

    /** Brings the tree back in line with the disk after changes went
        unreported: nodes whose entries are gone are removed, then the folder
        is scanned again with the filter of initialize. Nodes in keep (the
        roots of other trees hung below this one) are left alone. */
    void rescan (const std::vector<juce::ValueTree>& keep);

    /** Sets "file_type", then runs every handler's onAdd. */
    void handleAddUpdate (juce::ValueTree node, juce::File file) const;
    /** Runs every handler's onModify. */
    void handleModifyUpdate (juce::ValueTree node, juce::File file) const;

private:
    struct ScanEntry
    {
        juce::File file;
        std::string path;
        bool isDirectory;
        bool taken;
    };

    std::vector<IUpdateHandler*> updateHandlers;
    std::vector<ScanEntry> scanEntries;
    const juce::FileFilter* scanFilter = nullptr;
};

} // namespace orv
