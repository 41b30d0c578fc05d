#pragma once

#include "gui/IComponentData.h"
#include "gui/controls/buttons/IconButton.h"
#include "gui/controls/buttons/TextButton.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace nrl
{
/** The preset browser: the whole preset tree in a scrolling tree view whose
    rows select presets and open folders, the arrow keys on the tree, and a
    row of buttons below it: show the user preset folder, "init" and
    "save". Everything it does to presets goes through requests on the
    preset tree. Owned by the popup host that shows it. Message thread only. */
class PresetPopup : public juce::Component,
                    public juce::ValueTree::Listener
{
public:
    explicit PresetPopup (IComponentData& data);
    ~PresetPopup() override;

    /** Opens the save dialog in chooser; the chosen path becomes the preset
        tree's save request (the preset model adds the preset extension when
        it lacks it), a cancelled dialog an empty request, which saves
        nothing. Asks before replacing an existing file, also one that the
        added extension names. */
    static void savePreset (std::unique_ptr<juce::FileChooser>& chooser, IComponentData& data);
    /** Asks the preset model to reset every parameter and name it "init". */
    static void loadInitPreset (IComponentData& data);

    void paint (juce::Graphics& g) override;
    void resized() override;

    void valueTreePropertyChanged (juce::ValueTree& node, const juce::Identifier& property) override;
    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;
    void valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int index) override;

    /** The tree view, for the layout's and the tests' sake. */
    juce::Component& getTreeView() noexcept;
    juce::Viewport& getViewport() noexcept { return viewport; }

private:
    class Impl;

    static void revealUserFolder();

    std::unique_ptr<Impl> treeView;
    juce::Viewport viewport;
    juce::ValueTree presetTree;
    IconButton folderButton;
    TextButton saveButton;
    TextButton initButton;
    std::unique_ptr<juce::FileChooser> fileChooser;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetPopup)
};

} // namespace nrl
