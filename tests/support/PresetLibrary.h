#pragma once

#include "models/PresetModelSync.h"
#include "orv/PresetFolders.h"
#include "support/FakeComponentData.h"

#include <vector>

namespace nrltest
{
/** An editor's view of a real preset library: component data whose preset
    tree is a library over temporary folders, connected to the processor as
    the plug-in connects it, so selecting a preset loads it. */
class PresetLibrary
{
public:
    explicit PresetLibrary (std::initializer_list<const char*> files, bool withSystemFolder = true)
        : folders (files, withSystemFolder)
    {
        data.presets = folders.tree();
    }

    juce::ValueTree tree() const { return folders.tree(); }
    juce::ValueTree node (const juce::String& type) const { return folders.node (type); }

    juce::String currentName() const { return tree().getProperty (nrl::PresetModel::CurrentPresetName).toString(); }
    float value (const juce::Identifier& id) { return data.getParameter (id)->getValue(); }

    /** The node selected now; invalid when none is. */
    juce::ValueTree selected() const { return findSelected (tree()); }

    /** Every preset file, each folder's entries in the tree's order. */
    std::vector<juce::ValueTree> files() const
    {
        std::vector<juce::ValueTree> found;
        collectFiles (tree(), found);
        return found;
    }

    FakeComponentData data;
    orvtest::PresetFolders folders;
    std::vector<juce::String> alerts;
    nrl::PresetModelSync sync { folders.tree(), data.processor, [this] (const juce::String& title, const juce::String&)
                                { alerts.push_back (title); } };

private:
    static juce::ValueTree findSelected (const juce::ValueTree& node)
    {
        if ((bool) node.getProperty (orv::SelectionModel::IsSelectedKey))
            return node;

        for (const auto& child : node)
            if (auto found = findSelected (child); found.isValid())
                return found;

        return {};
    }

    static void collectFiles (const juce::ValueTree& node, std::vector<juce::ValueTree>& found)
    {
        for (const auto& child : node)
        {
            if (orv::DirectoryModel::IsFolder (child))
                collectFiles (child, found);
            else
                found.push_back (child);
        }
    }
};

/** A preset file's text that sets one parameter. */
inline juce::String stateSetting (const char* id, float value)
{
    return juce::String ("<state><param id=\"") + id + "\" val=\"" + juce::String (value) + "\"/></state>";
}

} // namespace nrltest
