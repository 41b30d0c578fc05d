#pragma once

namespace kra
{
/** The layered popups of one host component (the editor): each popup's
    content becomes a child of the host above every earlier child, placed
    against a relative component and limited to the host's area.

    The host watches every press and pointer move inside the host component:
    a press closes every popup above the one whose content it hits (all of
    them when it hits none); a move closes, from the top down, the
    OnMouseLeave popups until one whose content or relative component holds
    the pointer. The press itself still reaches the component under it,
    unless the popup's blocker covers that component.

    Destroying the host closes every popup at once; a popup's content may
    ask for popups of this host to be destroyed or checked from its own
    destructor. Message thread only.
*/
class PopupHost : public IPopupHost
{
public:
    explicit PopupHost (juce::Component& host);
    ~PopupHost() override;

    int createPopup() override;
    bool isValid (int popupId) const override;
    void setPopupComponent (int popupId, std::unique_ptr<juce::Component>&& content) override;
    void setRelativeComponent (int popupId, juce::Component& relative, bool withBlocker) override;
    void resizePopup (int popupId, int width, int height) override;
    void setAlignment (int popupId, PopupAlignment alignment) override;
    void setCloseCondition (int popupId, PopupCloseCondition condition) override;
    void showPopup (int popupId) override;
    void destroyPopup (int popupId) override;

    /** Destroys every popup now, from the top down. An owner whose members
        popups may call into calls this before those members go. */
    void closeAllPopups();

    /** The listener registered on the host component for its presses and
        moves; events can be handed to it directly where no window exists. */
    juce::MouseListener& getMouseListener() noexcept;

private:
    class Impl;
    std::unique_ptr<Impl> impl;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PopupHost)
};

} // namespace kra
