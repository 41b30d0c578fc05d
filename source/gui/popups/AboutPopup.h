#pragma once

#include "gui/IComponentData.h"
#include "gui/controls/menus/DropDownButtonMenu.h"
#include "gui/theme/Icon.h"

#include <kra_gui/kra_gui.h>

namespace nrl
{
/** The about box: the product's and the maker's logos and artwork, a link
    to the maker's web site, the build and system information, the
    trademark notice in the VST3 module, and the zoom and theme menus, which
    write the UI model. Owned by the popup host that shows it.
    Message thread only. */
class AboutPopup : public juce::Component
{
public:
    /** The rights line, which opens the maker's web site when clicked. */
    class UrlButton : public juce::HyperlinkButton
    {
    public:
        UrlButton();
        ~UrlButton() override;

        void paintButton (juce::Graphics& g, bool highlighted, bool down) override;
        /** Opens the address through the desktop services. */
        void clicked() override;

    private:
        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (UrlButton)
    };

    static const juce::String RightsLine;
    static const juce::URL MakerSite;
    static const juce::String TrademarkNotice;

    explicit AboutPopup (IComponentData& data);
    ~AboutPopup() override;

    /** The logo's click on a panel: with the left button, and while no
        about box of this client is open, opens one over the panel, 100
        pixels smaller each way and centred; the host is the panel's. */
    static void open (kra::PopupClient& popup, juce::Component& panel, IComponentData& data, const juce::ModifierKeys& mods);

    /** The build, system, revision and wrapper line. */
    static juce::String makeInfoLine (const juce::String& cpuModel, const juce::String& wrapperDescription);

    void paint (juce::Graphics& g) override;
    void resized() override;

    const juce::Label& getInfoLabel() const noexcept { return infoLabel; }
    const juce::Label& getTrademarkLabel() const noexcept { return trademarkLabel; }
    UrlButton& getLinkButton() noexcept { return linkButton; }
    DropDownButton::Menu& getScaleMenu() noexcept { return scaleMenu; }
    DropDownButton::Menu& getThemeMenu() noexcept { return themeMenu; }
    /** Where the five images are drawn: product logo, left and right
        signature, maker's logo, artwork. */
    std::array<juce::Rectangle<int>, 5> getImageBounds() const noexcept { return imageBounds; }

private:
    Icon productLogo;
    Icon signatureLeft;
    Icon signatureRight;
    Icon makerLogo;
    Icon artwork;
    juce::Label trademarkLabel;
    juce::Label infoLabel;
    UrlButton linkButton;
    kra::MouseEventRepaint linkRepaint { &linkButton };
    DropDownButton::Menu scaleMenu;
    DropDownButton::Menu themeMenu;
    std::array<juce::Rectangle<int>, 5> imageBounds;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AboutPopup)
};

} // namespace nrl
