#include "models/PresetModelSync.h"

#include "models/PresetModel.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace nrl
{
namespace
{
    // The new state goes to a hidden file beside the target, which is then
    // renamed over it: the old preset stays whole until the new one is
    // complete on disk. The temporary's extension keeps it out of the
    // library should it ever be left behind.
    bool writeAtomically (const juce::File& target, const juce::MemoryBlock& data)
    {
        const auto temporary = target.getParentDirectory().getNonexistentChildFile (".nimbrel-saving", ".tmp", false);

        {
            juce::FileOutputStream out (temporary);

            if (! out.openedOk())
                return false;

            const auto written = out.write (data.getData(), data.getSize());
            out.flush();

            if (! written || out.getStatus().failed())
            {
                temporary.deleteFile();
                return false;
            }
        }

        std::error_code error;
        std::filesystem::rename (temporary.getFullPathName().toStdString(), target.getFullPathName().toStdString(), error);

        if (error)
        {
            temporary.deleteFile();
            return false;
        }

        return true;
    }

    // Whether a preset file's content is something the state reader takes:
    // anything else must leave the current preset as it is, name included.
    bool isStateText (const juce::MemoryBlock& data)
    {
        if (data.getSize() == 0 || data.getSize() > (size_t) std::numeric_limits<int>::max())
            return false;

        return kra::PluginProcessor::parseStateText (juce::String::fromUTF8 (static_cast<const char*> (data.getData()), (int) data.getSize()))
            != nullptr;
    }

    juce::File fileOf (const juce::var& path)
    {
        const auto text = path.toString();
        return juce::File::isAbsolutePath (text) ? juce::File (text) : juce::File();
    }
} // namespace

PresetModelSync::PresetModelSync (juce::ValueTree treeToUse, kra::PluginProcessor& processorToUse, AlertFunction alert)
    : tree (std::move (treeToUse)),
      processor (processorToUse),
      showAlert (std::move (alert))
{
    tree.addListener (this);
    setSelectionModelValueTree (tree);
}

PresetModelSync::~PresetModelSync()
{
    tree.removeListener (this);
}

void PresetModelSync::ShowAlertWindow (const juce::String& title, const juce::String& message)
{
    juce::AlertWindow::showAsync (juce::MessageBoxOptions()
                                      .withIconType (juce::MessageBoxIconType::WarningIcon)
                                      .withTitle (title)
                                      .withMessage (message)
                                      .withButton (TRANS ("OK")),
                                  static_cast<juce::ModalComponentManager::Callback*> (nullptr));
}

void PresetModelSync::valueTreePropertyChanged (juce::ValueTree& node, const juce::Identifier& property)
{
    if (property == PresetModel::RequestWriteToPath)
        save (node);
    else if (property == PresetModel::RequestLoadInit && node.hasProperty (PresetModel::RequestLoadInit))
        loadInit (node);
    else if (property == orv::PathUpdateHandler::Key)
        selectIfJustSaved (node);
}

void PresetModelSync::valueTreeChildAdded (juce::ValueTree&, juce::ValueTree& child)
{
    selectIfJustSaved (child);
}

void PresetModelSync::save (juce::ValueTree& node)
{
    const auto path = node.getProperty (PresetModel::RequestWriteToPath).toString();

    if (path.isEmpty())
    {
        node.removeProperty (PresetModel::RequestWriteToPath, nullptr);
        return;
    }

    const auto target = fileOf (path);
    juce::MemoryBlock state;
    processor.getStateInformation (state);

    if (target == juce::File() || ! writeAtomically (target, state))
    {
        if (showAlert != nullptr)
            showAlert ("Failed to save preset.", "Failed to save preset to path " + path);

        node.removeProperty (PresetModel::RequestWriteToPath, nullptr);
        return;
    }

    tree.setProperty (PresetModel::CurrentPresetName, target.getFileNameWithoutExtension(), nullptr);
    lastSavedPath = target.getFullPathName();
    node.removeProperty (PresetModel::RequestWriteToPath, nullptr);

    // A preset saved over keeps its node, and the watcher has nothing new to
    // add: select it now rather than wait for a node that never comes.
    std::function<juce::ValueTree (const juce::ValueTree&)> findSaved = [&] (const juce::ValueTree& candidate)
    {
        if (fileOf (candidate.getProperty (orv::PathUpdateHandler::Key)) == target)
            return candidate;

        for (const auto& child : candidate)
            if (auto found = findSaved (child); found.isValid())
                return found;

        return juce::ValueTree();
    };

    if (auto existing = findSaved (tree); existing.isValid())
        selectIfJustSaved (existing);
}

void PresetModelSync::loadInit (juce::ValueTree& node)
{
    for (const auto& identifier : processor.getParameterIdList())
    {
        if (auto* parameter = processor.findParameter (identifier))
        {
            parameter->beginChangeGesture();
            parameter->setValueNotifyingHost (parameter->getDefaultValue());
            parameter->endChangeGesture();
        }
    }

    tree.setProperty (PresetModel::CurrentPresetName, "init", nullptr);
    node.removeProperty (PresetModel::RequestLoadInit, nullptr);
}

void PresetModelSync::selectIfJustSaved (juce::ValueTree node)
{
    if (lastSavedPath.isEmpty())
        return;

    const juce::File saved (lastSavedPath);

    if (! saved.exists() || fileOf (node.getProperty (orv::PathUpdateHandler::Key)) != saved)
        return;

    lastSavedPath.clear();
    node.setProperty (orv::SelectionModel::RequestSelectionKey, true, nullptr);
}

void PresetModelSync::onTreeSelectionChanged (juce::ValueTree node)
{
    if (static_cast<int> (node.getProperty (orv::DirectoryModel::TypeKey)) == orv::DirectoryModel::FolderType
        || ! static_cast<bool> (node.getProperty (orv::SelectionModel::IsSelectedKey)))
        return;

    const auto file = fileOf (node.getProperty (orv::PathUpdateHandler::Key));

    if (! file.existsAsFile())
        return;

    juce::MemoryBlock data;
    file.loadFileAsData (data);

    if (! isStateText (data))
        return;

    processor.setStateInformation (data.getData(), (int) data.getSize());
    tree.setProperty (PresetModel::CurrentPresetName, file.getFileNameWithoutExtension(), nullptr);
}

} // namespace nrl
