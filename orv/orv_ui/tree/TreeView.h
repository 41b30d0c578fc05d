#pragma once

namespace orv
{
/** A directory tree shown as a column of item components, one per node,
    indented by depth; the items of nodes inside closed folders stay alive
    with empty bounds. The subclass makes the items; the view owns them as
    its direct children, positions them and follows the tree's changes.
    Message thread only.
*/
class TreeView : public juce::Component,
                 public juce::ValueTree::Listener
{
public:
    /** The view's mirror of one value-tree node. A node whose factory gave no
        item mirrors none of its children. */
    class Node
    {
    public:
        using ItemFactory = std::function<std::unique_ptr<juce::Component> (juce::ValueTree)>;

        /** Takes the tree, makes its item (destroying an earlier one) and,
            when there is an item, nodes for all its children. */
        void initialise (juce::ValueTree newTree, const ItemFactory& factory);

        juce::Component* getItem() const noexcept { return item.get(); }
        const juce::ValueTree& getTree() const noexcept { return tree; }
        std::vector<Node>& getChildren() noexcept { return children; }
        const std::vector<Node>& getChildren() const noexcept { return children; }

    private:
        friend class TreeView;

        // Declared first so that it goes last: children, then the item.
        std::unique_ptr<juce::Component> item;
        juce::ValueTree tree;
        std::vector<Node> children;
    };

    TreeView() = default;
    ~TreeView() override;

    /** Builds the nodes and items for the tree and follows it. Call once. */
    void setValueTree (juce::ValueTree tree);

    void setRootItemVisible (bool visible);
    /** Pixels by which an open folder's children are inset. */
    void setSubFolderIndentation (int pixels);
    /** Pixels left free below every item. */
    void setItemMargin (int pixels);
    void setItemHeight (int pixels);

    /** The height of every row the tree would show if all it shows were laid
        out, the root's row included even when the root item is hidden. */
    int getTotalHeight() const;
    /** How many levels of open folders lie below the root, the root
        included: 0 when the root is not an open folder. */
    int getMaxIndentLevel() const;

    /** The view's node for a tree node, found by the types on the way down
        from the root (at each step the node mirroring that very tree first,
        else the first of that type); null when there is none. */
    Node* getNode (const juce::ValueTree& tree);

    void resized() override;

    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;
    void valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int index) override;
    void valueTreeChildOrderChanged (juce::ValueTree& parent, int oldIndex, int newIndex) override;
    void valueTreePropertyChanged (juce::ValueTree& node, const juce::Identifier& property) override;

    /** The item for a node, or none: then the node's children get none
        either. */
    virtual std::unique_ptr<juce::Component> createTreeViewItem (juce::ValueTree node) = 0;

private:
    Node::ItemFactory itemFactory();
    /** Takes what the node and its shown descendants use off the top of the
        area, which the nodes that follow share. */
    void layOut (Node& node, juce::Rectangle<int>& area);
    int heightOf (const Node& node) const;

    Node root;
    bool rootItemVisible = false;
    int subFolderIndentation = 15;
    int itemMargin = 2;
    int itemHeight = 20;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TreeView)
};

} // namespace orv
