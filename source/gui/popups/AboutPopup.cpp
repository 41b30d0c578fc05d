/*
 * Shows the about box: logos and artwork, a link, a line of system details and the menus for scale
 * and theme. A mouse press reaches open, which finds a host and shows a new popup sized after the
 * panel. The constructor fills the texts and adds the child components. The images are no
 * components: resized stores their rectangles in imageBounds, and paint draws them from there.
 */
#include "AboutPopup.h"

#include "PanelPopup.h"
#include "PopupHostSearch.h"
#include "gui/controls/DesktopServices.h"
#include "gui/theme/Colours.h"
#include "models/ui/UiModel.h"
#include "resources/NimbrelVersion.h"

#include <GitHash.h>
#include <NimbrelImages.h>

namespace nrl
{
const juce::String AboutPopup::RightsLine { juce::CharPointer_UTF8 ("\xc2\xa9 2024 Pelk Audio") };
const juce::URL AboutPopup::MakerSite { "https://www.pelkaudio.com" };
const juce::String AboutPopup::TrademarkNotice { "VST is a registered trademark of Steinberg Media Technologies GmbH" };

// The button starts without text; the popup's constructor sets it.
AboutPopup::UrlButton::UrlButton()
    : juce::HyperlinkButton ({}, MakerSite)
{
}

AboutPopup::UrlButton::~UrlButton() = default;

void AboutPopup::UrlButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    // While the button is held down, the text and the background tint both use the Hover colour.
    // The tint's alpha of 0x40 is about a quarter.
    const auto c = Colours::get (this, down ? Colours::Hover : Colours::Normal);

    if (highlighted)
    {
        g.setColour (c.withAlpha ((juce::uint8) 0x40));
        g.fillRect (getLocalBounds());
    }

    g.setColour (c);
    g.drawText (getButtonText(), getLocalBounds(), juce::Justification::centred, true);
}

// Overrides the JUCE handler, which would launch the browser itself, so that links go through
// DesktopServices.
void AboutPopup::UrlButton::clicked()
{
    if (getURL().isWellFormed())
        DesktopServices::get().openUrl (getURL());
}

//==============================================================================
juce::String AboutPopup::makeInfoLine (const juce::String& cpuModel, const juce::String& wrapperDescription)
{
    // The processor model and wrapper text come from the caller; the build number, system name and
    // commit hash are read here.
    return juce::String (NimbrelVersion::GetBuildNumberString()) + " / " + juce::SystemStats::getOperatingSystemName() + " / "
           + cpuModel + " / " + GitHash::shortSha1 + " / " + wrapperDescription;
}

AboutPopup::AboutPopup (IComponentData& data)
    : productLogo (NimbrelImages::nimbrel_logo_svg, false),
      signatureLeft (NimbrelImages::signature_left_svg, false),
      signatureRight (NimbrelImages::signature_right_svg, false),
      makerLogo (NimbrelImages::pelk_audio_logo_svg, false),
      artwork (NimbrelImages::artwork_svg, false),
      scaleMenu (data.getUiModel().getChildWithName (UiModel::Scale)),
      themeMenu (data.getUiModel().getChildWithName (UiModel::ThemeColour))
{
    linkButton.setButtonText (RightsLine);

    const auto ui = data.getUiModel();

    // The property is read as a double and rounded, so a type stored as a floating-point number
    // still compares equal to the enum. For other wrappers the label is never added and stays
    // invisible, which resized relies on.
    if (juce::roundToInt ((double) ui.getProperty (UiModel::WrapperType)) == (int) juce::AudioProcessor::wrapperType_VST3)
    {
        trademarkLabel.setText (TrademarkNotice, juce::dontSendNotification);
        trademarkLabel.setJustificationType (juce::Justification::centred);
        addAndMakeVisible (trademarkLabel);
    }

    infoLabel.setText (makeInfoLine (juce::SystemStats::getCpuModel(), ui.getProperty (UiModel::WrapperTypeDesc).toString()),
                       juce::dontSendNotification);
    infoLabel.setJustificationType (juce::Justification::centred);

    for (auto* child : std::initializer_list<juce::Component*> { &infoLabel, &linkButton, &scaleMenu, &themeMenu })
        addAndMakeVisible (child);
}

AboutPopup::~AboutPopup() = default;

void AboutPopup::open (kra::PopupClient& popup, juce::Component& panel, IComponentData& data, const juce::ModifierKeys& mods)
{
    // The host is searched for once and then kept in the client for later calls.
    if (popup.host == nullptr)
        popup.host = findPopupHost (&panel);

    // A press while the popup is still valid is ignored, so it does not build a second one. The
    // left button must be down in the modifiers passed in.
    if (popup.host == nullptr || ! mods.isLeftButtonDown() || popup.isValid())
        return;

    const auto size = getPanelPopupSize (panel);
    showCentredPopup (popup, std::make_unique<AboutPopup> (data), panel, size.x, size.y, true);
}

void AboutPopup::paint (juce::Graphics& g)
{
    g.setColour (Colours::PopupBackground);
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 5.0f);

    g.setColour (Colours::get (this, Colours::Normal));
    auto bounds = imageBounds.begin();

    // This order must match the names bound to imageBounds in resized, as the rectangles are taken
    // one by one alongside the icons.
    for (auto* icon : { &productLogo, &signatureLeft, &signatureRight, &makerLogo, &artwork })
        icon->paint (g, (bounds++)->toFloat());
}

void AboutPopup::resized()
{
    // Rows from the bottom up, each with a 6-pixel gap above it.
    auto area = getLocalBounds().reduced (6);
    // JUCE caps each cut at the height left, so in a low popup the upper rows shrink to zero. With
    // all five rows 300 pixels go; a popup 600 high then keeps 288 of its inset 588 for the menus
    // and artwork.
    const auto takeRow = [&area] (int height)
    {
        const auto row = area.removeFromBottom (height);
        area.removeFromBottom (6);
        return row;
    };
    const auto centred = [] (juce::Rectangle<int> row, int width) { return row.withSizeKeepingCentre (std::min (width, row.getWidth()), row.getHeight()); };

    infoLabel.setBounds (takeRow (30));

    // Without the notice no row is taken, and everything above moves down by 36 pixels.
    if (trademarkLabel.isVisible())
        trademarkLabel.setBounds (takeRow (30));

    linkButton.setBounds (centred (takeRow (30), 200));

    // The maker's logo between the signatures, 30 pixels below the row's top.
    const auto logoRow = takeRow (80);
    const auto maker = centred (logoRow, 200);
    const auto signatureTop = logoRow.getY() + std::min (30, logoRow.getHeight());
    auto& [product, left, right, makerBounds, art] = imageBounds;
    makerBounds = maker;
    // Each signature is 50 wide and touches the logo's side. It is 20 high, or less if the row
    // ends sooner: a row 40 high leaves 10.
    left = { maker.getX() - 50, signatureTop, 50, std::min (20, logoRow.getBottom() - signatureTop) };
    right = left.withX (maker.getRight());

    product = takeRow (100);

    // Zoom menu, artwork and theme menu side by side, centred in what is left.
    auto group = area.withSizeKeepingCentre (std::min (500, area.getWidth()), std::min (240, area.getHeight()));
    // The three widths add up to 500. A narrower group is cut from the right: at 400 the theme
    // menu gets only 50.
    scaleMenu.setBounds (group.removeFromLeft (150));
    art = group.removeFromLeft (200);
    themeMenu.setBounds (group.removeFromLeft (150));
}

} // namespace nrl
