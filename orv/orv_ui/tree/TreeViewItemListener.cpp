/*
 * Turns property changes on one value-tree node into calls on the owner. Impl registers itself on
 * construction, and initTreeViewItemListener then replays the properties already set.
 */
namespace orv
{
class TreeViewItemListener::Impl : public juce::ValueTree::Listener
{
public:
    Impl (TreeViewItemListener& ownerToUse, juce::ValueTree nodeToUse)
        : owner (ownerToUse), node (std::move (nodeToUse))
    {
        node.addListener (this);
    }

    ~Impl() override { node.removeListener (this); }

    // Properties the node lacks cause no call, so the owner must start out with its own defaults.
    void replay()
    {
        for (int i = 0; i < node.getNumProperties(); ++i)
            handle (node.getPropertyName (i));
    }

    void valueTreePropertyChanged (juce::ValueTree& changed, const juce::Identifier& property) override
    {
        // Listeners of a node also hear of every node below it.
        if (changed == node)
            handle (property);
    }

private:
    void handle (const juce::Identifier& property)
    {
        // The value is read from the node now; a property that was removed reads as void and
        // arrives as false.
        if (property == SelectionModel::IsSelectedKey)
            owner.onItemSelectedChanged (static_cast<bool> (node.getProperty (property)));
        else if (property == DirectoryModel::DirOpenKey)
            owner.onItemIsDirOpenChanged (static_cast<bool> (node.getProperty (property)));
    }

    TreeViewItemListener& owner;
    juce::ValueTree node;
};

TreeViewItemListener::TreeViewItemListener (juce::ValueTree node)
    : impl (std::make_unique<Impl> (*this, std::move (node)))
{
}

TreeViewItemListener::~TreeViewItemListener() = default;

// Kept apart from the constructor, during which calls could not reach a derived class's overrides.
void TreeViewItemListener::initTreeViewItemListener()
{
    impl->replay();
}

} // namespace orv
