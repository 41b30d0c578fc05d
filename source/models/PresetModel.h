#pragma once

#include <orv_directory/orv_directory.h>

namespace nrl
{
/** The preset library: the system and the user preset folder mirrored as one
    value tree (the user folder's tree is the system root's last child),
    watched for changes, with a single selection on it.

    As a file filter it decides what is shown, at the scan and as changes
    arrive: files with the preset extension, and the folders that hold one
    at any depth. Message thread only.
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
    /** On the root, true when the library was too big or too deep for the
        scan's bounds, so that its deepest folders are not shown; absent
        otherwise. */
    static const juce::Identifier LibraryCut;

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
