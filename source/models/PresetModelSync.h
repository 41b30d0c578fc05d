#pragma once

#include <kra_processor/kra_processor.h>
#include <orv_directory/orv_directory.h>

namespace nrl
{
/** Connects the preset tree to the processor: selecting a preset file loads
    it, "request_save_to_path" on a node saves the current state to that
    path, "request_load_init_preset" resets every parameter to its default.
    Each request is removed once carried out. Message thread only.
*/
class PresetModelSync : public juce::ValueTree::Listener,
                        public orv::SelectionModelListener
{
public:
    /** Shows a failure to the user; must not wait for the user. */
    using AlertFunction = std::function<void (const juce::String& title, const juce::String& message)>;

    PresetModelSync (juce::ValueTree tree,
                     kra::PluginProcessor& processor,
                     AlertFunction showAlert = ShowAlertWindow);
    ~PresetModelSync() override;

    void valueTreePropertyChanged (juce::ValueTree& node, const juce::Identifier& property) override;
    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;

    void onTreeSelectionChanged (juce::ValueTree node) override;

    /** Writes the data to a hidden temporary file beside the target (named
        with orv::DirectoryModel::TemporaryFilePrefix, so no library shows
        it), flushes it to disk and renames it over the target: the old file
        stays whole until the new one is complete. Leaves no temporary file
        behind. Safe to call from several threads and processes at once. */
    static bool WriteFileAtomically (const juce::File& target, const juce::MemoryBlock& data);

    /** An asynchronous warning box with one "OK" button. */
    static void ShowAlertWindow (const juce::String& title, const juce::String& message);

private:
    void save (juce::ValueTree& node);
    void loadInit (juce::ValueTree& node);
    /** Selects the node when it stands for the file saved last. */
    void selectIfJustSaved (juce::ValueTree node);

    juce::ValueTree tree;
    kra::PluginProcessor& processor;
    /** Full path of the last successful save, until its node is selected. */
    juce::String lastSavedPath;
    AlertFunction showAlert;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetModelSync)
};

} // namespace nrl
