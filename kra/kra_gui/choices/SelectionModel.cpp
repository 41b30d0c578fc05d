namespace kra
{
class SelectionModel::Impl : public SelectionModelListener,
                             public juce::ValueTree::Listener
{
public:
    explicit Impl (juce::ValueTree rootToWatch)
        : SelectionModelListener (rootToWatch),
          root (std::move (rootToWatch))
    {
        root.addListener (this);
    }

    ~Impl() override
    {
        root.removeListener (this);
    }

    void onSelectedTreeChanged (juce::ValueTree tree) override
    {
        selected = std::move (tree);
    }

    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override
    {
        if (property != RequestSelection || ! (bool) tree.getProperty (property))
            return;

        // Copies: the writes below notify listeners that may replace either.
        auto requested = tree;
        auto previous = selected;

        requested.setProperty (RequestSelection, false, nullptr);

        if (previous.isValid())
            previous.setProperty (Selected, false, nullptr);

        requested.setProperty (Selected, true, nullptr);
    }

private:
    juce::ValueTree root;
    juce::ValueTree selected;
};

SelectionModel::SelectionModel (juce::ValueTree root)
    : impl (std::make_unique<Impl> (std::move (root)))
{
}

SelectionModel::~SelectionModel() = default;

} // namespace kra
