#pragma once

#include <orv_ui/orv_ui.h>

/** One row of the preset browser: a preset or a folder of presets. A click
    on a folder's left square opens or closes it, any other left click asks
    for the node's selection (which loads a preset); a double click toggles
    a folder. Highlighted while its node is selected, from the start when it
    already is. Message thread only. */
class PresetTreeViewItem : public juce::Component,
                           public orv::TreeViewItemListener,
                           public juce::ValueTree::Listener
{
public:
    explicit PresetTreeViewItem (juce::ValueTree node);
    ~PresetTreeViewItem() override;

    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void mouseDoubleClick (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;

    void onItemSelectedChanged (bool value) override;
    void onItemIsDirOpenChanged (bool value) override;

    bool isSelected() const noexcept { return selected; }

private:
    juce::ValueTree node;
    bool selected = false;
    /** Kept, so that its storage is reused from paint to paint. */
    juce::Path triangle;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetTreeViewItem)
};
