/*
 * Converts between path bytes and the text a tree can hold, and builds the tree from a folder
 * walk. A scan runs in three steps that share scanEntries and scanFilter: beginScan clears the
 * list and prepares the root, scanEntry records what the walk meets, and finishScan decides which
 * folders count and makes the nodes. A rescan first drops nodes whose entries are gone, then takes
 * the same path into the existing tree. Update handlers run for the root and for every taken
 * entry, again on each later scan.
 */
namespace orv
{
const juce::Identifier DirectoryModel::TypeKey { "file_type" };
const juce::Identifier DirectoryModel::DirOpenKey { "dir_open" };
const juce::String DirectoryModel::TemporaryFilePrefix { ".orv-saving-" };
const juce::Identifier DirectoryModel::RealPathKey { "real_path" };

juce::String DirectoryModel::TextOfPath (const std::string& bytes, bool* valid)
{
    std::vector<juce::juce_wchar> text;
    text.reserve (bytes.size() + 1);
    auto allValid = true;

    for (size_t i = 0; i < bytes.size();)
    {
        // Reading past the end yields 0, which is no continuation byte, so a sequence cut off by
        // the end of the path fails the checks below and is escaped.
        const auto byte = [&] (size_t at) { return at < bytes.size() ? (unsigned char) bytes[at] : 0u; };
        const auto lead = byte (i);
        // The length of the sequence and the range of its second byte, which
        // rules out overlong forms, surrogates and code points past U+10FFFF.
        size_t length = 1;
        unsigned int low = 0x80, high = 0xbf;

        if (lead >= 0xc2 && lead <= 0xdf)
            length = 2;
        else if (lead >= 0xe0 && lead <= 0xef)
            length = 3, low = lead == 0xe0 ? 0xa0 : 0x80, high = lead == 0xed ? 0x9f : 0xbf;
        else if (lead >= 0xf0 && lead <= 0xf4)
            length = 4, low = lead == 0xf0 ? 0x90 : 0x80, high = lead == 0xf4 ? 0x8f : 0xbf;
        else if (lead >= 0x80)
            length = 0;

        auto ok = length > 0 && (length == 1 || (byte (i + 1) >= low && byte (i + 1) <= high));

        for (size_t k = 2; ok && k < length; ++k)
            ok = (byte (i + k) & 0xc0) == 0x80;

        if (! ok)
        {
            // Only the lead byte is escaped, and decoding resumes at the very next one, so a valid
            // character after a broken sequence survives: E2 82 41 becomes U+DCE2, U+DC82, "A".
            text.push_back (EscapedByteBase + lead);
            allValid = false;
            ++i;
            continue;
        }

        // The shift leaves just the payload bits of the lead byte: 0x1f for two bytes, 0x0f for
        // three, 0x07 for four. For C3 A9 the lead gives 3, and (3 << 6) | 0x29 is U+00E9.
        auto codePoint = length == 1 ? lead : lead & (0x7fu >> length);

        for (size_t k = 1; k < length; ++k)
            codePoint = (codePoint << 6) | (byte (i + k) & 0x3f);

        text.push_back ((juce::juce_wchar) codePoint);
        i += length;
    }

    if (valid != nullptr)
        *valid = allValid;

    // CharPointer_UTF32 carries no length; the String constructor reads up to this zero.
    text.push_back (0);
    return juce::String (juce::CharPointer_UTF32 (text.data()));
}

namespace
{
    bool isEscapedByte (juce::juce_wchar c)
    {
        // Starts at 0x80 because ASCII bytes always decode and are never escaped.
        return c >= DirectoryModel::EscapedByteBase + 0x80 && c <= DirectoryModel::EscapedByteBase + 0xff;
    }
} // namespace

std::string DirectoryModel::BytesOfPath (const juce::String& text)
{
    std::string bytes;
    bytes.reserve (text.getNumBytesAsUTF8());

    for (auto c : text)
    {
        if (isEscapedByte (c))
        {
            bytes.push_back ((char) (c - EscapedByteBase));
            continue;
        }

        char sequence[4];
        const auto length = juce::CharPointer_UTF8 (sequence).getBytesRequiredFor (c);
        juce::CharPointer_UTF8 (sequence).write (c);
        bytes.append (sequence, length);
    }

    return bytes;
}

juce::String DirectoryModel::ReadableText (const juce::String& text)
{
    // Most names hold no escaped byte: those are shared, not copied.
    auto escaped = false;

    for (auto c = text.getCharPointer(); ! escaped && ! c.isEmpty(); ++c)
        escaped = isEscapedByte (*c);

    if (! escaped)
        return text;

    juce::String readable;

    for (auto c : text)
    {
        // The value is at least 0x80, so the hex text has two digits without padding: U+DCFF shows
        // as \xFF.
        if (isEscapedByte (c))
            readable << "\\x" << juce::String::toHexString ((int) (c - EscapedByteBase)).toUpperCase();
        else
            readable << juce::String::charToString (c);
    }

    return readable;
}

std::string DirectoryModel::RealPathOf (const juce::ValueTree& node)
{
    // getBinaryData gives nullptr when the property is absent, which leads to the plain path
    // below.
    if (const auto* real = node.getProperty (RealPathKey).getBinaryData())
        return { static_cast<const char*> (real->getData()), real->getSize() };

    return BytesOfPath (node.getProperty (PathUpdateHandler::Key).toString());
}

void DirectoryModel::SetRealPath (juce::ValueTree node, const std::string& bytes)
{
    // Decoded for the flag alone; the text is dropped.
    bool valid = true;
    TextOfPath (bytes, &valid);

    // Removing matters when a node is used again: an older real path would otherwise keep
    // overriding "path".
    if (valid)
        node.removeProperty (RealPathKey, nullptr);
    else
        node.setProperty (RealPathKey, juce::MemoryBlock (bytes.data(), bytes.size()), nullptr);
}

bool DirectoryModel::IsTemporaryFile (const juce::File& file)
{
    return file.getFileName().startsWith (TemporaryFilePrefix);
}

bool DirectoryModel::IsFolder (const juce::ValueTree& node)
{
    // A node without the property reads as 0, which is neither type, so it does not count as a
    // folder.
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
        // Runs backwards so that removing a child does not shift the indices still to be visited.
        for (auto index = node.getNumChildren(); --index >= 0;)
        {
            auto child = node.getChild (index);

            // Skips the whole subtree too, since there is no descent into a kept node.
            if (std::find (keep.begin(), keep.end(), child) != keep.end())
                continue;

            const auto file = folder.getChildFile (child.getType().toString());
            std::error_code error;

            // Escaped text names nothing on disk, so such a node is looked up by its real bytes.
            // With the error_code overload a failed lookup does not throw but returns false, and
            // the node is removed.
            if (child.hasProperty (DirectoryModel::RealPathKey) ? std::filesystem::exists (DirectoryModel::RealPathOf (child), error)
                                                                : file.exists())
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
    // The tree is valid here, so beginScan keeps it and its root; entries that still exist get
    // their nodes updated, not duplicated.
    initialize (rootFolder, scanFilter);
}

bool DirectoryModel::initialize (const juce::File& root, const juce::FileFilter* filter)
{
    beginScan (root, filter);
    const auto complete = FolderWalk::walk (rootFolder.getFullPathName().toStdString(), true,
                                            [this] (const std::filesystem::path& entry, bool isDirectory)
                                            {
                                                return scanEntry (entry, isDirectory);
                                            });
    finishScan();
    return complete;
}

void DirectoryModel::beginScan (const juce::File& root, const juce::FileFilter* filter)
{
    scanFilter = filter;
    scanEntries.clear();

    // Only the first scan sets the root. On later calls the root argument is ignored, and just the
    // filter is replaced.
    if (! tree.isValid())
    {
        rootFolder = root;
        tree = juce::ValueTree (juce::Identifier (root.getFileName()));
    }

    handleAddUpdate (tree, rootFolder);
}

bool DirectoryModel::scanEntry (const std::filesystem::path& entry, bool isDirectory)
{
    juce::File file (TextOfPath (entry.native()));

    // False also keeps the walk from entering a folder with such a name.
    if (IsTemporaryFile (file))
        return false;

    // With a filter, a folder starts as not taken, because what lies below it is known only once
    // the walk has ended.
    const auto taken = scanFilter == nullptr || (! isDirectory && scanFilter->isFileSuitable (file));
    scanEntries.push_back ({ std::move (file), entry.native(), isDirectory, taken });
    return true;
}

void DirectoryModel::finishScan()
{
    // One bounded walk for the whole scan: a folder's worth is judged from
    // what the walk found below it, never by listing the folder again, which
    // made a link to a big tree cost one walk for every folder met.
    auto entries = std::exchange (scanEntries, {});
    const auto* filter = scanFilter;

    if (filter != nullptr)
    {
        // A folder is taken when it holds a taken file and the filter accepts it.
        std::set<juce::String> holding;

        // Marks each ancestor below the root, stopping at the first one already marked, as those
        // above it are marked too. With root /r, the file /r/a/b/x marks /r/a/b and /r/a; a later
        // /r/a/y stops at once.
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
    {
        if (entry.taken)
        {
            auto node = internalGetValueTreeAt (entry.file, true);
            // Must come before handleAddUpdate, which chooses by "real_path" how to ask whether
            // the entry is a folder.
            SetRealPath (node, entry.path);
            handleAddUpdate (node, entry.file);
        }
    }
}

void DirectoryModel::handleAddUpdate (juce::ValueTree node, juce::File file) const
{
    // An entry whose path is no valid UTF-8 is asked about where it really is.
    const auto isFolder = node.hasProperty (RealPathKey) ? FolderWalk::isDirectory (RealPathOf (node))
                                                         : file.getFullPathName().isNotEmpty() && file.isDirectory();
    // Set ahead of the handlers, so that onAdd can already rely on IsFolder.
    node.setProperty (TypeKey, isFolder ? FolderType : FileType, nullptr);

    for (auto* handler : updateHandlers)
        handler->onAdd (node, file);
}

// Leaves "file_type" as it was; only handleAddUpdate determines it.
void DirectoryModel::handleModifyUpdate (juce::ValueTree node, juce::File file) const
{
    for (auto* handler : updateHandlers)
        handler->onModify (node, file);
}

} // namespace orv
