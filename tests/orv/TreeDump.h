#pragma once

#include <orv_directory/orv_directory.h>

#include <algorithm>
#include <string>
#include <vector>

namespace orvtest
{
/** The first node of that type, each node before its children; invalid
    when there is none. */
inline juce::ValueTree findType (const juce::ValueTree& tree, const juce::String& type)
{
    if (tree.getType().toString() == type)
        return tree;

    for (const auto& child : tree)
        if (auto found = findType (child, type); found.isValid())
            return found;

    return {};
}

/** A tree as text: each node's type, "/" after folders, "?" after nodes
    without "file_type", children in brackets. With sorted, children are
    listed by name, since a scan's order is the file system's. */
inline std::string dumpTree (const juce::ValueTree& node, bool sorted = true)
{
    if (! node.isValid())
        return "<invalid>";

    std::string text = node.getType().toString().toStdString();

    if (! node.hasProperty (orv::DirectoryModel::TypeKey))
        text += "?";
    else if ((int) node.getProperty (orv::DirectoryModel::TypeKey) == orv::DirectoryModel::FolderType)
        text += "/";

    std::vector<std::string> children;

    for (const auto& child : node)
        children.push_back (dumpTree (child, sorted));

    if (sorted)
        std::sort (children.begin(), children.end());

    if (! children.empty())
    {
        text += "[";

        for (size_t i = 0; i < children.size(); ++i)
            text += (i > 0 ? "," : "") + children[i];

        text += "]";
    }

    return text;
}

} // namespace orvtest
