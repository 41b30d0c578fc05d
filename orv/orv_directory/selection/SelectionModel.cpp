/*
 * Turns requests written into a value tree into selection changes. A request goes to the current
 * handler, whose writes to the selected property come back through the same callback and keep the
 * selected list in step. A change of the mode property picks the handler.
 */
namespace orv
{
const juce::Identifier SelectionModel::ModeKey { "selection_mode" };
const juce::Identifier SelectionModel::IsSelectedKey { "is_selected" };
const juce::Identifier SelectionModel::RequestSelectionKey { "request_selection" };

SelectionModel::~SelectionModel()
{
    tree.removeListener (this);
}

void SelectionModel::setValueTree (juce::ValueTree newTree)
{
    tree.removeListener (this);
    tree = std::move (newTree);
    tree.addListener (this);
}

void SelectionModel::addHandler (const juce::String& mode, ISelectionHandler* handler)
{
    handlers[mode] = handler;
}

void SelectionModel::valueTreePropertyChanged (juce::ValueTree& node, const juce::Identifier& property)
{
    if (property == RequestSelectionKey)
    {
        if (! node.hasProperty (RequestSelectionKey) || currentHandler == nullptr)
            return;

        // The handler works on a copy because each deselection it writes re-enters this callback
        // and erases from the member list.
        auto selectedNow = selected;
        currentHandler->selectTree (std::span<juce::ValueTree> (selectedNow), node);
        // Removal re-enters this callback, where the hasProperty test ends it, and lets the same
        // node be requested again as a fresh change.
        node.removeProperty (RequestSelectionKey, nullptr);
    }
    else if (property == IsSelectedKey)
    {
        if (static_cast<bool> (node.getProperty (IsSelectedKey)))
        {
            selected.push_back (node);
        }
        else
        {
            const auto found = std::find (selected.begin(), selected.end(), node);

            if (found != selected.end())
                selected.erase (found);
        }
    }
    else if (property == ModeKey)
    {
        const auto found = handlers.find (node.getProperty (ModeKey).toString());

        if (found != handlers.end())
            currentHandler = found->second;
    }
}

} // namespace orv
