#pragma once

#include <kra_gui/kra_gui.h>

namespace nrl
{
/** Opens a new popup on the client's host (which the caller has found):
    the content, centred over the relative component at the given size, and
    a blocker over that component when asked, so a press on it closes the
    popup instead of reaching what lies below. Does nothing without a host. */
void showCentredPopup (kra::PopupClient& popup,
                       std::unique_ptr<juce::Component> content,
                       juce::Component& relative,
                       int width,
                       int height,
                       bool withBlocker);

/** The size of the browser and the about box over a main panel: 100
    pixels smaller than the panel each way, never negative. */
juce::Point<int> getPanelPopupSize (const juce::Component& panel);

} // namespace nrl
