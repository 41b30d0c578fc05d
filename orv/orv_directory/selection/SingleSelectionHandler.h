#pragma once

namespace orv
{
/** At most one selected node: the requested one replaces every other. */
class SingleSelectionHandler final : public SelectionModel::ISelectionHandler
{
public:
    /** Deselects every node of selected in order, then selects requested, so a
        node requested again is deselected and selected once more. */
    void selectTree (const std::span<juce::ValueTree>& selected, juce::ValueTree requested) override;
};

} // namespace orv
