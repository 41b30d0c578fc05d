#pragma once

namespace orv
{
/** Steps through the visible nodes of a directory tree as the arrow keys do:
    a node is visible when every folder above it is open. The cursor follows
    every node that becomes selected; each step requests the selection of the
    node it lands on. Message thread only.
*/
class TreeViewSelector
{
public:
    TreeViewSelector();
    ~TreeViewSelector();

    /** Puts the cursor on the first selected node, or on the root, whose
        selection it then requests. */
    void setValueTree (juce::ValueTree tree);

    /** To the previous visible node; on the root nothing happens. */
    void keyUp();
    /** To the next visible node; after the last one, back to the root. */
    void keyDown();

    /** Where the selector stands, for callers that move it other ways (into
        and out of folders); they request the selection themselves. */
    Cursor& getCursor() noexcept;
    const Cursor& getCursor() const noexcept;
    /** Requests the selection of the cursor's node, when it has one. */
    void selectCurrent() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TreeViewSelector)
};

} // namespace orv
