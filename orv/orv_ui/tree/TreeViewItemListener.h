#pragma once

namespace orv
{
/** Base of a tree view's item: tells it when its own node's selection or
    openness changes (changes further down the tree are not its concern).
    Message thread only.
*/
class TreeViewItemListener
{
public:
    /** Listens to the node from now on. */
    explicit TreeViewItemListener (juce::ValueTree node);
    virtual ~TreeViewItemListener();

    /** Call once the derived item is fully built: reports the node's current
        "is_selected" and "dir_open", where present, as if they had just
        changed. */
    void initTreeViewItemListener();

    virtual void onItemSelectedChanged (bool selected) = 0;
    virtual void onItemIsDirOpenChanged (bool open) = 0;

private:
    class Impl;
    std::unique_ptr<Impl> impl;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TreeViewItemListener)
};

} // namespace orv
