/*
 * Forwards an owner's calls to the popup host after checking that both the host and the popup
 * still exist. The number 0 stands for no popup, and the weak host reference turns null when the
 * host goes.
 */
namespace kra
{
PopupClient::PopupClient() = default;

PopupClient::~PopupClient()
{
    if (host != nullptr && popupId != 0 && host->isValid (popupId))
        host->destroyPopup (popupId);
}

bool PopupClient::isValid()
{
    if (host == nullptr || popupId == 0)
        return false;

    if (host->isValid (popupId))
        return true;

    // Forgetting the number here lets the owner see 0 and create a new popup.
    popupId = 0;
    return false;
}

void PopupClient::setSize (int width, int height)
{
    if (isValid())
        host->resizePopup (popupId, width, height);
}

void PopupClient::destroy()
{
    if (host == nullptr)
        return;

    if (isValid())
        host->destroyPopup (popupId);

    // Cleared at once, because the host still reports the number as valid until its delayed erase
    // runs.
    popupId = 0;
}

void PopupClient::show()
{
    if (isValid())
        host->showPopup (popupId);
}

void PopupClient::setContentComponent (std::unique_ptr<juce::Component>&& content)
{
    if (isValid())
        host->setPopupComponent (popupId, std::move (content));
}

void PopupClient::setRelativeComponent (juce::Component& relative, bool withBlocker)
{
    if (isValid())
        host->setRelativeComponent (popupId, relative, withBlocker);
}

void PopupClient::setAlignment (PopupAlignment alignment)
{
    if (isValid())
        host->setAlignment (popupId, alignment);
}

void PopupClient::setCloseCondition (PopupCloseCondition condition)
{
    if (isValid())
        host->setCloseCondition (popupId, condition);
}

} // namespace kra
