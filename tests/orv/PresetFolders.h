#pragma once

#include "models/PresetModel.h"
#include "orv/TestFolder.h"
#include "orv/TreeDump.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace orvtest
{
/** A preset library over a fresh temporary folder with "system" and "user"
    below it, holding the given files (paths relative to the folder). The
    model watches both folders as the plug-in's does. */
class PresetFolders
{
public:
    explicit PresetFolders (std::initializer_list<const char*> files, bool withSystemFolder = true)
    {
        if (withSystemFolder)
            folder.makeFolder ("system");

        for (const auto* file : files)
            folder.write (file, "<state/>");

        model = std::make_unique<nrl::PresetModel> (folder.file ("system"), folder.file ("user"));
    }

    juce::ValueTree tree() const { return model->getTree(); }

    /** The first node of that type, each node before its children. */
    juce::ValueTree node (const juce::String& type) const { return findType (tree(), type); }

    /** Opens exactly these folders and closes every other one. */
    void openOnly (const std::vector<std::string>& types) const
    {
        setOpen (tree(), types);
    }

    void select (const juce::String& type) const
    {
        node (type).setProperty (orv::SelectionModel::RequestSelectionKey, true, nullptr);
    }

    TestFolder folder;
    std::unique_ptr<nrl::PresetModel> model;

private:
    static void setOpen (juce::ValueTree tree, const std::vector<std::string>& types)
    {
        const auto type = tree.getType().toString().toStdString();
        orv::DirectoryModel::SetDirOpen (tree, std::find (types.begin(), types.end(), type) != types.end());

        for (auto child : tree)
            setOpen (child, types);
    }
};

} // namespace orvtest
