/*
 * Mirrors a juce::ValueTree as nodes with item components and stacks those items in rows.
 * setValueTree builds the nodes, asking createTreeViewItem for each item; from then on the
 * listener callbacks look up the parent's node with getNode, make the same change to its child
 * list and lay everything out again. Where a node has an item, position i in its children stands
 * for child i of its value tree, so the callbacks must keep both in the same order. Closed folders
 * keep their nodes and items, which makes opening one a matter of layout alone.
 */
namespace orv
{
namespace
{
    // Nodes without children of their own are never open folders, so the
    // levels end there.
    int indentLevelOf (const TreeView::Node& node)
    {
        if (! DirectoryModel::IsDirOpen (node.getTree()))
            return 0;

        int deepest = 0;

        for (const auto& child : node.getChildren())
            deepest = std::max (deepest, indentLevelOf (child));

        return deepest + 1;
    }

    bool isIndex (int index, size_t size)
    {
        return index >= 0 && static_cast<size_t> (index) < size;
    }
} // namespace

void TreeView::Node::initialise (juce::ValueTree newTree, const ItemFactory& factory)
{
    children.clear();
    tree = std::move (newTree);
    item = factory (tree);

    // The children were cleared above, so a node without an item ends up with none, whatever its
    // tree holds.
    if (item == nullptr)
        return;

    children.resize (static_cast<size_t> (tree.getNumChildren()));

    for (int i = 0; i < tree.getNumChildren(); ++i)
        children[static_cast<size_t> (i)].initialise (tree.getChild (i), factory);
}

TreeView::~TreeView()
{
    // Runs while root is still alive. The items go next, as root is destroyed before the Component
    // base that is their parent.
    root.tree.removeListener (this);
}

void TreeView::setValueTree (juce::ValueTree tree)
{
    // JUCE ties a listener to the ValueTree object it was added to, not to the shared data, so
    // adding and removing both go through root.tree.
    root.tree.removeListener (this);
    root.initialise (std::move (tree), itemFactory());
    root.tree.addListener (this);
}

// The returned function captures this and calls a pure virtual method, so it must not run before
// the subclass is constructed far enough to make items.
TreeView::Node::ItemFactory TreeView::itemFactory()
{
    return [this] (juce::ValueTree node)
    {
        auto item = createTreeViewItem (node);

        if (item != nullptr)
            addAndMakeVisible (*item);

        return item;
    };
}

void TreeView::setRootItemVisible (bool visible)
{
    rootItemVisible = visible;
    resized();
}

void TreeView::setSubFolderIndentation (int pixels)
{
    subFolderIndentation = pixels;
    resized();
}

void TreeView::setItemMargin (int pixels)
{
    itemMargin = pixels;
    resized();
}

void TreeView::setItemHeight (int pixels)
{
    itemHeight = pixels;
    resized();
}

int TreeView::getTotalHeight() const
{
    // Without its own item the root's children are laid out whether or not
    // the root is an open folder; every row laid out must count, or an
    // owner that sizes the view by this height clips them.
    if (rootItemVisible || DirectoryModel::IsDirOpen (root.tree))
        return heightOf (root);

    int height = itemHeight + itemMargin;

    for (const auto& child : root.children)
        height += heightOf (child);

    return height;
}

int TreeView::getMaxIndentLevel() const
{
    return indentLevelOf (root);
}

// Counts one row for the node and, if it is open, the rows of its children. With the default sizes
// a row is 20 + 2 = 22, so an open folder with two files takes 66.
int TreeView::heightOf (const Node& node) const
{
    int height = itemHeight + itemMargin;

    if (DirectoryModel::IsDirOpen (node.tree))
        for (const auto& child : node.children)
            height += heightOf (child);

    return height;
}

// Climbs from the tree to its topmost ancestor, then retraces that path downwards through the
// nodes. The pointer leads into a vector, so inserting or erasing nodes can invalidate it.
TreeView::Node* TreeView::getNode (const juce::ValueTree& tree)
{
    if (! tree.isValid())
        return nullptr;

    std::vector<juce::ValueTree> path;

    for (auto node = tree; node.isValid(); node = node.getParent())
        path.push_back (node);

    if (path.back().getType() != root.tree.getType())
        return nullptr;

    auto* node = &root;

    // The last element of path is the root, already matched by type, so the descent starts one
    // step after it.
    for (auto step = std::next (path.rbegin()); step != path.rend(); ++step)
    {
        // Types are unique among a folder's entries; the node itself is
        // preferred so that a tree with repeated types still finds the node
        // that mirrors it.
        auto& children = node->children;
        auto found = std::find_if (children.begin(), children.end(),
                                   [&] (const Node& child) { return child.tree == *step; });

        if (found == children.end())
            found = std::find_if (children.begin(), children.end(),
                                  [&] (const Node& child) { return child.tree.getType() == step->getType(); });

        if (found == children.end())
            return nullptr;

        node = &*found;
    }

    return node;
}

void TreeView::resized()
{
    auto area = getLocalBounds();

    if (rootItemVisible)
    {
        layOut (root, area);
        return;
    }

    // A hidden root item stays alive, so it needs empty bounds to vanish. The children then start
    // at the left edge without indentation.
    if (root.item != nullptr)
        root.item->setBounds ({});

    for (auto& child : root.children)
        layOut (child, area);
}

// With the default sizes and an area of 200 by 100 at the origin, an open folder's item sits at y
// 0 and its one child at x 15, y 22, 185 wide. What remains starts at x 0, y 44, with the full
// width back.
void TreeView::layOut (Node& node, juce::Rectangle<int>& area)
{
    if (node.item != nullptr)
        node.item->setBounds (area.removeFromTop (itemHeight));

    area.removeFromTop (itemMargin);

    if (DirectoryModel::IsDirOpen (node.tree))
    {
        const auto left = area.getX();
        const auto width = area.getWidth();
        area.removeFromLeft (subFolderIndentation);

        for (auto& child : node.children)
            layOut (child, area);

        // Undoes the indentation for the nodes that follow but keeps the height the children used
        // up.
        area = { left, area.getY(), width, area.getHeight() };
        return;
    }

    for (auto& child : node.children)
    {
        // Laying out in an empty rectangle gives empty bounds to every item below a closed folder,
        // even inside folders that are themselves open.
        juce::Rectangle<int> hidden;
        layOut (child, hidden);
    }
}

void TreeView::valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child)
{
    auto* node = getNode (parent);

    // A node without an item mirrors no children, so there is nothing to
    // insert into.
    if (node == nullptr || node->item == nullptr)
        return;

    const auto index = parent.indexOf (child);

    // An index equal to the size is valid and appends.
    if (index < 0 || static_cast<size_t> (index) > node->children.size())
        return;

    Node added;
    added.initialise (child, itemFactory());
    // A child without an item is inserted too, since leaving it out would shift the positions of
    // later siblings.
    node->children.insert (node->children.begin() + index, std::move (added));
    resized();
}

void TreeView::valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree&, int index)
{
    auto* node = getNode (parent);

    if (node == nullptr || ! isIndex (index, node->children.size()))
        return;

    // Erasing the node destroys its item and all those below it, and JUCE takes a destroyed
    // component out of its parent.
    node->children.erase (node->children.begin() + index);
    resized();
}

void TreeView::valueTreeChildOrderChanged (juce::ValueTree& parent, int oldIndex, int newIndex)
{
    auto* node = getNode (parent);

    if (node == nullptr || ! isIndex (oldIndex, node->children.size()) || ! isIndex (newIndex, node->children.size()))
        return;

    auto& children = node->children;
    const auto from = children.begin() + oldIndex;
    const auto to = children.begin() + newIndex;

    // Moving 0 to 2 turns A B C D into B C A D; moving 2 to 0 turns it into C A B D.
    if (oldIndex < newIndex)
        std::rotate (from, from + 1, to + 1);
    else
        std::rotate (to, from, from + 1);

    resized();
}

void TreeView::valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier& property)
{
    if (property == DirectoryModel::DirOpenKey)
        resized();
}

} // namespace orv
