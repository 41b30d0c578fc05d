#pragma once

#include <orv_directory/orv_directory.h>

namespace nrl
{
/** The preset library: the system and the user preset folder mirrored as one
    value tree (the user folder's tree is the system root's last child),
    watched for changes, with a single selection on it.

    As a file filter it decides what the scans show: files with the preset
    extension; the scans keep the folders that hold one at any depth.
    Changes that arrive later are shown unfiltered. Message thread only.
*/
class PresetModel : public juce::FileFilter
{
public:
    /** ".nimbrel", compared exactly. */
    static const juce::String PresetFileExtension;
    /** On the root: the name shown for the current state. */
    static const juce::Identifier CurrentPresetName;
    /** On the root, transient: a full path to save the current state to. */
    static const juce::Identifier RequestWriteToPath;
    /** On the root, transient: reset every parameter to its default. */
    static const juce::Identifier RequestLoadInit;

    /** The platform's preset folders. */
    PresetModel();
    /** Given folders, for tests; the user folder is created when missing. */
    PresetModel (const juce::File& systemFolder, const juce::File& userFolder);
    ~PresetModel() override;

    juce::ValueTree getTree() const;

    static juce::File GetSystemPresetDirectory();
    static juce::File GetUserPresetDirectory();

    /** The file that a save to chosen writes: chosen itself when it has the
        preset extension, else chosen with the extension added, since a file
        without it would be left out at the next scan. */
    static juce::File PresetFileFor (const juce::File& chosen);

    bool isFileSuitable (const juce::File& file) const override;
    bool isDirectorySuitable (const juce::File& folder) const override;

private:
    orv::DirectoryModel systemModel;
    orv::DirectoryModel userModel;
    orv::DirectoryModelSync sync;
    orv::NameUpdateHandler nameHandler;
    orv::PathUpdateHandler pathHandler;
    orv::SelectionModel selectionModel;
    orv::SingleSelectionHandler singleHandler;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetModel)
};

} // namespace nrl
