#pragma once

namespace kra
{
/** A manager of layered popups over one component. A popup is known by its
    number from createPopup until it is erased; numbers are never reused.
    Every call on a number the host no longer knows does nothing.
    Message thread only. */
class IPopupHost
{
public:
    virtual ~IPopupHost() = default;

    virtual int createPopup() = 0;
    virtual bool isValid (int popupId) const = 0;
    virtual void setPopupComponent (int popupId, std::unique_ptr<juce::Component>&& content) = 0;
    virtual void setRelativeComponent (int popupId, juce::Component& relative, bool withBlocker) = 0;
    /** A negative width or height keeps the old one. */
    virtual void resizePopup (int popupId, int width, int height) = 0;
    virtual void setAlignment (int popupId, PopupAlignment alignment) = 0;
    virtual void setCloseCondition (int popupId, PopupCloseCondition condition) = 0;
    virtual void showPopup (int popupId) = 0;
    /** Erases the popup on a later turn of the message loop, so content may
        ask for its own closing from inside its event handling; the number
        stays valid until then. */
    virtual void destroyPopup (int popupId) = 0;

private:
    // Lets popup clients notice a host that went before them.
    JUCE_DECLARE_WEAK_REFERENCEABLE (IPopupHost)
};

} // namespace kra
