#pragma once

namespace orv
{
/** Selection among the nodes of a whole value tree.

    Writers never select a node directly: they set its "request_selection",
    and the model turns that into "is_selected" changes through the handler
    registered under the tree's "selection_mode". Without a handler for the
    current mode a request stays on its node untouched. Message thread only.
*/
class SelectionModel : public juce::ValueTree::Listener
{
public:
    class ISelectionHandler
    {
    public:
        virtual ~ISelectionHandler() = default;
        /** @param selected  the nodes selected so far, in the order they were
                             selected (a copy the handler may keep) */
        virtual void selectTree (const std::span<juce::ValueTree>& selected, juce::ValueTree requested) = 0;
    };

    /** "selection_mode": on the root, the name of the handler in force. */
    static const juce::Identifier ModeKey;
    /** "is_selected": true while the node is selected; absent means not. */
    static const juce::Identifier IsSelectedKey;
    /** "request_selection": present while a selection is requested; its value
        is not read. */
    static const juce::Identifier RequestSelectionKey;

    SelectionModel() = default;
    ~SelectionModel() override;

    void setValueTree (juce::ValueTree tree);
    /** Not owned; a second handler under the same name replaces the first. */
    void addHandler (const juce::String& mode, ISelectionHandler* handler);

    void valueTreePropertyChanged (juce::ValueTree& node, const juce::Identifier& property) override;

private:
    juce::ValueTree tree;
    std::map<juce::String, ISelectionHandler*> handlers;
    ISelectionHandler* currentHandler = nullptr;
    std::vector<juce::ValueTree> selected;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SelectionModel)
};

} // namespace orv
