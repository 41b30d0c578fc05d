#pragma once

#include "gui/IComponentData.h"
#include "models/ui/UiModel.h"
#include "support/PenHost.h"

#include <algorithm>

namespace nrltest
{
/** The help text the UI model shows while the pen hovers over the target,
    delivered through JUCE's dispatch: the pen first leaves for the host's
    corner, then moves onto the target at a point that no child of the
    target covers (a tooltip belongs to the component alone). */
inline juce::String tooltipOver (PenHost& host, nrl::IComponentData& data, juce::Component& target)
{
    host.release (host, { 1.0f, (float) host.getHeight() - 1.0f });

    auto at = target.getLocalBounds().getCentre();

    for (int y = 0; y < target.getHeight(); ++y)
    {
        const juce::Point<int> candidate (target.getWidth() / 2, y);
        const auto covered = std::any_of (target.getChildren().begin(), target.getChildren().end(),
                                          [&] (auto* child) { return child->isVisible() && child->getBounds().contains (candidate); });

        if (! covered)
        {
            at = candidate;
            break;
        }
    }

    host.release (target, at.toFloat());
    return data.getUiModel().getProperty (nrl::UiModel::Tooltip).toString();
}

} // namespace nrltest
