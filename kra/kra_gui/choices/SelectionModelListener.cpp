namespace kra
{
class SelectionModelListener::Impl : public juce::ValueTree::Listener
{
public:
    Impl (juce::ValueTree rootToWatch, SelectionModelListener& ownerToTell)
        : root (std::move (rootToWatch)),
          owner (ownerToTell)
    {
        root.addListener (this);
    }

    ~Impl() override
    {
        root.removeListener (this);
    }

    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override
    {
        if (property == SelectionModel::Selected && (bool) tree.getProperty (property))
            owner.onSelectedTreeChanged (tree);
    }

private:
    juce::ValueTree root;
    SelectionModelListener& owner;
};

SelectionModelListener::SelectionModelListener (juce::ValueTree root)
    : impl (std::make_unique<Impl> (std::move (root), *this))
{
}

SelectionModelListener::~SelectionModelListener() = default;

} // namespace kra
