#pragma once

namespace orv
{
/** The arrow keys on a tree view: up and down step through the visible
    nodes; left closes an open folder or goes to the parent; right opens a
    closed folder, enters an open one or goes to the next sibling. Every move
    requests the selection of the node it lands on. Only the key code
    counts, so an arrow with a modifier acts like the arrow alone; other keys
    are left to other listeners. Message thread only.
*/
class TreeViewSelectorKeyListener : public juce::KeyListener
{
public:
    void setValueTree (juce::ValueTree tree);

    /** While the root is not selectable (the default), a move that lands on
        the root goes on to the next visible node. */
    void setRootItemSelectable (bool selectable);
    /** Moves the cursor off the root when the root is not selectable. */
    void check();

    bool keyPressed (const juce::KeyPress& key, juce::Component* originatingComponent) override;

private:
    void left();
    void right();

    bool rootItemSelectable = false;
    TreeViewSelector selector;
};

} // namespace orv
