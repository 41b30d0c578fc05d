#pragma once

namespace kra
{
/** Single selection among the children of a value tree, held entirely in
    two bool properties of the children. A client sets a child's
    RequestSelection to true; the model resets it, clears the previous
    selection's Selected and sets the child's, notifying synchronously in
    that order. Requesting the selected child again reports it again.
    Existing Selected flags are not looked at. Message thread only. */
class SelectionModel
{
public:
    inline static const juce::Identifier Selected { "SelectionModel_Selected" };
    inline static const juce::Identifier RequestSelection { "SelectionModel_RequestSelection" };

    explicit SelectionModel (juce::ValueTree root);
    ~SelectionModel();

private:
    class Impl;
    std::unique_ptr<Impl> impl;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SelectionModel)
};

} // namespace kra
