/*
 * Moves a cursor through the open part of a directory tree and requests the selection of the node
 * it reaches. The inner class is itself a selection listener, so selections made elsewhere also
 * move the cursor. Key steps move the cursor first and then write the request on its node.
 */
namespace orv
{
class TreeViewSelector::Impl : public SelectionModelListener
{
public:
    void onTreeSelectionChanged (juce::ValueTree node) override
    {
        // Deselections are ignored, so the cursor keeps its place when a selection is cleared.
        if (static_cast<bool> (node.getProperty (SelectionModel::IsSelectedKey)))
            cursor.moveTo (node);
    }

    void selectCurrent() const
    {
        auto node = cursor.getNode();

        if (node.isValid())
            node.setProperty (SelectionModel::RequestSelectionKey, true, nullptr);
    }

    Cursor cursor;
};

namespace
{
    juce::ValueTree findFirstSelected (const juce::ValueTree& node)
    {
        if (static_cast<bool> (node.getProperty (SelectionModel::IsSelectedKey)))
            return node;

        for (const auto& child : node)
            if (auto found = findFirstSelected (child); found.isValid())
                return found;

        return {};
    }
} // namespace

TreeViewSelector::TreeViewSelector()
    : impl (std::make_unique<Impl>())
{
}

TreeViewSelector::~TreeViewSelector() = default;

void TreeViewSelector::setValueTree (juce::ValueTree tree)
{
    // This reports the nodes already selected, which leaves the cursor on the last of them; the
    // search below then puts it on the first.
    impl->setSelectionModelValueTree (tree);

    if (auto selected = findFirstSelected (tree); selected.isValid())
    {
        impl->cursor.moveTo (selected);
    }
    else
    {
        impl->cursor.moveTo (tree);
        impl->selectCurrent();
    }
}

Cursor& TreeViewSelector::getCursor() noexcept
{
    return impl->cursor;
}

const Cursor& TreeViewSelector::getCursor() const noexcept
{
    return impl->cursor;
}

void TreeViewSelector::selectCurrent() const
{
    impl->selectCurrent();
}

void TreeViewSelector::keyUp()
{
    auto& cursor = impl->cursor;

    if (cursor.sibling (-1))
    {
        // Down to the last visible node inside an open folder. An open folder
        // without children is passed over to its previous sibling; when it has
        // none, the walk ends on that folder.
        for (auto node = cursor.getNode(); DirectoryModel::IsDirOpen (node); node = cursor.getNode())
        {
            if (node.getNumChildren() > 0)
                cursor.moveTo (node.getChild (node.getNumChildren() - 1));
            else if (! cursor.sibling (-1))
                break;
        }
    }
    else
    {
        // A first child has no previous sibling, so the node shown just above it is its parent.
        auto parent = cursor.getNode().getParent();

        if (! parent.isValid())
            return;

        cursor.moveTo (parent);
    }

    impl->selectCurrent();
}

void TreeViewSelector::keyDown()
{
    auto& cursor = impl->cursor;
    const auto node = cursor.getNode();

    if (DirectoryModel::IsDirOpen (node) && node.getNumChildren() > 0)
    {
        cursor.moveTo (node.getChild (0));
    }
    else
    {
        // Climbs until some ancestor has a next sibling. With root children A (open, last child x)
        // and B, a step down from x fails on x, moves to A, then lands on B. From the last visible
        // node the climb ends on the root.
        while (! cursor.sibling (1))
        {
            auto parent = cursor.getNode().getParent();

            if (! parent.isValid())
                break;

            cursor.moveTo (parent);
        }
    }

    impl->selectCurrent();
}

} // namespace orv
