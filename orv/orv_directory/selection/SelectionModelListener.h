#pragma once

namespace orv
{
/** Hears every change of "is_selected" anywhere in a tree. Message thread
    only. */
class SelectionModelListener
{
public:
    SelectionModelListener();
    virtual ~SelectionModelListener();

    /** Starts listening to the tree, then reports every node already selected
        (each node before its children) as if its selection had just
        changed. */
    void setSelectionModelValueTree (juce::ValueTree tree);

    /** Called for every change of the node's "is_selected", to true or to
        false; read the property to tell which. A selected node removed from
        the tree is deselected and reported too. */
    virtual void onTreeSelectionChanged (juce::ValueTree node) = 0;

private:
    class Impl;
    std::unique_ptr<Impl> impl;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SelectionModelListener)
};

} // namespace orv
