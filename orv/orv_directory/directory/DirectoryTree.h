#pragma once

namespace orv
{
/** A value tree that mirrors a folder: one node per entry below the root
    folder, each node's type being the entry's file name. Message thread only. */
class DirectoryTree
{
public:
    /** The root node; invalid until the tree is initialised. */
    juce::ValueTree getTree() const { return tree; }
    const juce::File& getRootFolder() const noexcept { return rootFolder; }

    /** The node of a file at or below the root folder; a file outside it maps
        to the root node. With create, missing nodes on the way are appended
        (without properties); without, a missing node gives an invalid tree. */
    juce::ValueTree internalGetValueTreeAt (const juce::File& file, bool create);

protected:
    juce::File rootFolder;
    juce::ValueTree tree;
};

} // namespace orv
