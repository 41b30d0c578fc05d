#include "models/PresetModel.h"

namespace nrl
{
const juce::String PresetModel::PresetFileExtension { ".nimbrel" };
const juce::Identifier PresetModel::CurrentPresetName { "current_preset_name" };
const juce::Identifier PresetModel::RequestWriteToPath { "request_save_to_path" };
const juce::Identifier PresetModel::RequestLoadInit { "request_load_init_preset" };
const juce::Identifier PresetModel::LibraryCut { "library_cut" };

PresetModel::PresetModel()
    : PresetModel (GetSystemPresetDirectory(), GetUserPresetDirectory())
{
}

PresetModel::PresetModel (const juce::File& systemFolder, const juce::File& userFolder)
    : juce::FileFilter ({})
{
    systemModel.addUpdateHandler (&nameHandler);
    systemModel.addUpdateHandler (&pathHandler);
    std::vector<std::pair<orv::DirectoryModel*, juce::File>> scans { { &systemModel, systemFolder } };

    if (userFolder != systemFolder)
    {
        if (! userFolder.exists())
            userFolder.createDirectory();

        userModel.addUpdateHandler (&nameHandler);
        userModel.addUpdateHandler (&pathHandler);
        scans.push_back ({ &userModel, userFolder });
    }

    // One walk over both folders, shallower folders first across both, so
    // that a bound never hides the user's presets behind a deep system
    // folder; live changes are filtered as the scan is.
    const auto complete = sync.scanAndSync (scans, this, this);

    if (userModel.getTree().isValid() && systemModel.getTree().isValid())
        systemModel.getTree().appendChild (userModel.getTree(), nullptr);

    auto root = systemModel.getTree();

    // Nothing installs a system folder on most machines. The root then still
    // holds the user folder and must count as a folder, or neither the
    // browser nor the arrows ever reach the user's presets.
    if (userModel.getTree().getParent() == root)
        root.setProperty (orv::DirectoryModel::TypeKey, orv::DirectoryModel::FolderType, nullptr);

    selectionModel.setValueTree (root);
    selectionModel.addHandler ("single", &singleHandler);

    root.setProperty (orv::SelectionModel::ModeKey, "single", nullptr);
    root.setProperty (CurrentPresetName, "init", nullptr);

    if (! complete)
        root.setProperty (LibraryCut, true, nullptr);

    orv::DirectoryModel::SetDirOpen (root, true);
    root.setProperty (orv::SelectionModel::IsSelectedKey, true, nullptr);
}

// Members go in reverse: the sync removes its watches and joins the watcher's
// thread, the only one that calls into it, before the models go.
PresetModel::~PresetModel() = default;

juce::ValueTree PresetModel::getTree() const
{
    return systemModel.getTree();
}

juce::File PresetModel::GetSystemPresetDirectory()
{
   #if JUCE_WINDOWS
    return juce::File::getSpecialLocation (juce::File::commonApplicationDataDirectory)
        .getChildFile ("PelkAudio/Nimbrel/Presets");
   #else
    return juce::File ("/usr/share/vst3/presets/PelkAudio/Nimbrel/Presets");
   #endif
}

juce::File PresetModel::GetUserPresetDirectory()
{
    // On Linux this is the XDG configuration folder as JUCE resolves it from
    // ~/.config/user-dirs.dirs, falling back to ~/.config.
   #if JUCE_WINDOWS
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
        .getChildFile ("PelkAudio/Nimbrel/User Presets");
   #else
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
        .getChildFile ("vst3/presets/PelkAudio/Nimbrel/User Presets");
   #endif
}

juce::File PresetModel::PresetFileFor (const juce::File& chosen)
{
    if (chosen == juce::File() || chosen.getFileExtension() == PresetFileExtension)
        return chosen;

    return chosen.getSiblingFile (chosen.getFileName() + PresetFileExtension);
}

bool PresetModel::isFileSuitable (const juce::File& file) const
{
    return file.getFileExtension() == PresetFileExtension;
}

bool PresetModel::isDirectorySuitable (const juce::File&) const
{
    // Any folder may hold presets; the scan leaves out those in which its
    // one walk found none, without listing each folder again, and a folder
    // that arrives later shows once a preset arrives in it.
    return true;
}

} // namespace nrl
