/*
 * Sets up a popup through its client in one fixed sequence, from a fresh id to show(), and derives
 * the size for popups over a panel.
 */
#include "PanelPopup.h"

namespace nrl
{
void showCentredPopup (kra::PopupClient& popup,
                       std::unique_ptr<juce::Component> content,
                       juce::Component& relative,
                       int width,
                       int height,
                       bool withBlocker)
{
    // The content is owned here, so without a host it is destroyed on return.
    if (popup.host == nullptr)
        return;

    popup.popupId = popup.host->createPopup();
    popup.setRelativeComponent (relative, withBlocker);
    popup.setAlignment (kra::PopupAlignment::Centred);
    popup.setSize (width, height);
    popup.setContentComponent (std::move (content));
    popup.setCloseCondition (kra::PopupCloseCondition::OnOutsideClick);
    popup.show();
}

juce::Point<int> getPanelPopupSize (const juce::Component& panel)
{
    // A panel of 800 by 60 gives 700 by 0.
    return { std::max (0, panel.getWidth() - 100), std::max (0, panel.getHeight() - 100) };
}

} // namespace nrl
