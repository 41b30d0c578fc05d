/*
 * Finds a file's node by walking down from the tree's root one path name at a time, appending
 * missing nodes on request.
 */
namespace orv
{
juce::ValueTree DirectoryTree::internalGetValueTreeAt (const juce::File& file, bool create)
{
    if (! tree.isValid())
        return {};

    if (file == rootFolder || ! file.isAChildOf (rootFolder))
        return tree;

    // Filled leaf first and read backwards below: for root /a and file /a/b/c it holds c, b, and
    // the walk visits b, then c.
    std::vector<juce::String> names;

    for (auto entry = file; entry != rootFolder;)
    {
        names.push_back (entry.getFileName());
        const auto parent = entry.getParentDirectory();

        if (parent == entry)
            break;

        entry = parent;
    }

    auto node = tree;

    for (auto name = names.rbegin(); name != names.rend(); ++name)
    {
        if (name->isEmpty())
            return {};

        const juce::Identifier type (*name);
        auto child = node.getChildWithName (type);

        if (! child.isValid())
        {
            if (! create)
                return {};

            child = juce::ValueTree (type);
            node.appendChild (child, nullptr);
        }

        node = child;
    }

    return node;
}

} // namespace orv
