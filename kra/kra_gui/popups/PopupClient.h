#pragma once

namespace kra
{
/** A control's handle on its popup: the host it found and the popup's
    number. Calls are forwarded only while the host still knows the popup;
    once the host has erased it, the number drops to 0 at the next check
    and the owner creates a new popup on the next opening. Destroying the
    client closes its popup. A client that outlives its host finds host
    empty and does nothing. Message thread only.
*/
class PopupClient : public IPopupHandle
{
public:
    PopupClient();
    ~PopupClient() override;

    void setSize (int width, int height) override;
    void destroy() override;
    bool isValid() override;

    void show();
    /** Without a valid popup the content stays with the caller. */
    void setContentComponent (std::unique_ptr<juce::Component>&& content);
    void setRelativeComponent (juce::Component& relative, bool withBlocker);
    void setAlignment (PopupAlignment alignment);
    void setCloseCondition (PopupCloseCondition condition);

    juce::WeakReference<IPopupHost> host;
    int popupId = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PopupClient)
};

} // namespace kra
