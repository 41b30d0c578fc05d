/*
 * Reports changes of the selected property in a value tree to a subclass. A private listener hears
 * the tree's property changes and child removals and passes each on through one reporting method.
 * That method also keeps the list of nodes last reported as selected, which lets a removal be
 * reported even when the property is already cleared.
 */
namespace orv
{
namespace
{
    template <typename Visit>
    void forEachNode (const juce::ValueTree& node, Visit&& visit)
    {
        visit (node);

        for (const auto& child : node)
            forEachNode (child, visit);
    }

    bool isSelected (const juce::ValueTree& node)
    {
        return static_cast<bool> (node.getProperty (SelectionModel::IsSelectedKey));
    }
} // namespace

class SelectionModelListener::Impl : public juce::ValueTree::Listener
{
public:
    explicit Impl (SelectionModelListener& ownerToUse) : owner (ownerToUse) {}

    ~Impl() override { tree.removeListener (this); }

    void setTree (juce::ValueTree newTree)
    {
        tree.removeListener (this);
        tree = std::move (newTree);
        tree.addListener (this);
        // The list belongs to the previous tree; the walk below fills it again from the new one.
        reportedSelected.clear();

        forEachNode (tree, [this] (const juce::ValueTree& node)
        {
            if (isSelected (node))
                report (node);
        });
    }

    void valueTreePropertyChanged (juce::ValueTree& node, const juce::Identifier& property) override
    {
        if (property == SelectionModel::IsSelectedKey)
            report (node);
    }

    void valueTreeChildRemoved (juce::ValueTree&, juce::ValueTree& child, int) override
    {
        // Removing a folder sends one message for its top node only, so the whole detached subtree
        // is searched for selected nodes.
        forEachNode (child, [this] (const juce::ValueTree& node)
        {
            // Another listener of the same tree may have deselected the
            // detached node already; it still counts as a change for this one.
            const auto wasReported = std::find (reportedSelected.begin(), reportedSelected.end(), node)
                                  != reportedSelected.end();

            if (! isSelected (node) && ! wasReported)
                return;

            // The node no longer hangs below the tree listened to, so this write does not reach
            // valueTreePropertyChanged and the report must be made by hand.
            auto detached = node;
            detached.setProperty (SelectionModel::IsSelectedKey, false, nullptr);
            report (detached);
        });
    }

private:
    // Brings the list in line with the node's current property before calling the owner, so the
    // list is already up to date if the owner changes the selection again from its callback.
    void report (const juce::ValueTree& node)
    {
        const auto found = std::find (reportedSelected.begin(), reportedSelected.end(), node);

        if (isSelected (node))
        {
            if (found == reportedSelected.end())
                reportedSelected.push_back (node);
        }
        else if (found != reportedSelected.end())
        {
            reportedSelected.erase (found);
        }

        owner.onTreeSelectionChanged (node);
    }

    SelectionModelListener& owner;
    juce::ValueTree tree;
    // Nodes last reported as selected: the selection cannot grow beyond what
    // the selection handlers allow, so this stays small.
    std::vector<juce::ValueTree> reportedSelected;
};

SelectionModelListener::SelectionModelListener()
    : impl (std::make_unique<Impl> (*this))
{
}

SelectionModelListener::~SelectionModelListener() = default;

void SelectionModelListener::setSelectionModelValueTree (juce::ValueTree tree)
{
    impl->setTree (std::move (tree));
}

} // namespace orv
