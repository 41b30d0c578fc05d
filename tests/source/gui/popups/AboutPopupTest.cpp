/*
 * Opens the about popup over a plain panel or the real plugin editor and checks its texts, layout,
 * link button and menus. A fixture sets the wrapper's type and description in the UI model, places
 * the panel in a pen host and opens the popup with a left click. Opened links are recorded by a
 * fake desktop. The last test goes through the real processor and editor, so that a menu choice
 * can be followed into the UI model and the editor's transform.
 */
#include <gtest/gtest.h>

#include "gui/popups/AboutPopup.h"
#include "kra/gui/GuiTestSupport.h"
#include "plugin/PluginEditor.h"
#include "resources/NimbrelVersion.h"
#include "support/FakeComponentData.h"
#include "support/FakeDesktop.h"
#include "support/PenHost.h"
#include "support/Snapshots.h"

#include <GitHash.h>

#include <fstream>

namespace
{
using nrl::AboutPopup;
using nrl::UiModel;
using R = juce::Rectangle<int>;

/** The processor model as Linux reports it, read here without JUCE: the
    value of the last "model name" line of /proc/cpuinfo, empty without one. */
std::string lastModelName()
{
    std::ifstream cpuinfo ("/proc/cpuinfo");
    std::string line, model;

    while (std::getline (cpuinfo, line))
    {
        // The line is split at its first colon, so a model name that contains colons is kept
        // whole. Trimming drops the tab that pads the key.
        const auto colon = line.find (':');
        if (colon != std::string::npos && juce::String (line.substr (0, colon)).trim() == "model name")
            model = juce::String (line.substr (colon + 1)).trim().toStdString();
    }

    return model;
}

struct AboutFixture
{
    explicit AboutFixture (int wrapperType, const char* description)
    {
        // Both properties are set before the popup opens, so that its first layout and text can
        // follow them.
        data.getUiModel().setProperty (UiModel::WrapperTypeDesc, description, nullptr);
        data.getUiModel().setProperty (UiModel::WrapperType, wrapperType, nullptr);
        host.place (panel, { 0, 0, 1000, 920 });
        AboutPopup::open (popup, panel, data, kra_gui_test::left);
    }

    // Requires an open popup, since the pointer found is dereferenced unchecked.
    AboutPopup& about() { return *host.find<AboutPopup>(); }

    nrltest::FakeDesktop desktop;
    nrltest::FakeComponentData data;
    nrltest::PenHost host { 1000, 920 };
    juce::Component panel;
    // Declared last and so destroyed first, while the panel, host and data are still there.
    kra::PopupClient popup;
};

TEST (AboutPopup, TextsAndLayoutFollowTheWrapper)
{
    const struct
    {
        const char* name;
        int wrapperType;
        const char* description;
        bool notice;
        // How far the parts above the trademark notice move up: its height of 30 plus a gap of 6.
        int shift;
    } cases[] = {
        { "Clap", 0, "Undefined", false, 0 },
        { "Vst3", 2, "VST3", true, 36 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        AboutFixture f (c.wrapperType, c.description);
        auto& about = f.about();
        EXPECT_EQ (about.getBounds(), R (50, 50, 900, 820));

        const auto info = about.getInfoLabel().getText();
        // The expected line joins build number, system, processor model, commit and wrapper
        // description with slashes.
        EXPECT_EQ (info.toStdString(), std::string (NimbrelVersion::GetBuildNumberString()) + " / Linux / " + lastModelName()
                                           + " / " + GitHash::shortSha1 + " / " + c.description);
        EXPECT_EQ (about.getTrademarkLabel().isVisible(), c.notice);
        // Without the notice the label must not even be a child of the popup, beyond being
        // invisible.
        EXPECT_EQ (about.getTrademarkLabel().getParentComponent() == &about, c.notice);

        const auto s = c.shift;
        EXPECT_EQ (about.getInfoLabel().getBounds(), R (6, 784, 888, 30));
        if (c.notice)
        {
            EXPECT_EQ (about.getTrademarkLabel().getBounds(), R (6, 748, 888, 30));
        }
        EXPECT_EQ (about.getLinkButton().getBounds(), R (350, 748 - s, 200, 30));

        // The rows stack upwards with gaps of 6. Without the notice the link starts at 748, the
        // maker's logo spans 662 to 742 and the product logo 556 to 656. The signatures are 20
        // high and centred on the maker's logo, hence 662 + 30 = 692.
        const auto images = about.getImageBounds();
        EXPECT_EQ (images[3], R (350, 662 - s, 200, 80)) << "maker's logo";
        EXPECT_EQ (images[1], R (300, 692 - s, 50, 20)) << "left signature";
        EXPECT_EQ (images[2], R (550, 692 - s, 50, 20)) << "right signature";
        EXPECT_EQ (images[0], R (6, 556 - s, 888, 100)) << "product logo";

        // The block of menus and artwork is 240 high and centred above the product logo: (556 -
        // 240) / 2 = 158, and with the notice (520 - 240) / 2 = 140.
        const auto top = c.notice ? 140 : 158;
        EXPECT_EQ (about.getScaleMenu().getBounds(), R (200, top, 150, 240));
        EXPECT_EQ (images[4], R (350, top, 200, 240)) << "artwork";
        EXPECT_EQ (about.getThemeMenu().getBounds(), R (550, top, 150, 240));

        if (c.notice)
            nrltest::writeSnapshot (about, "AboutPopup");
    }
}

TEST (AboutPopup, AnEmptyProcessorModelLeavesTwoSeparatorsTogether)
{
    EXPECT_TRUE (AboutPopup::makeInfoLine ({}, "VST3").contains (" /  / "));
}

TEST (AboutPopup, OnlyALeftClickOpensAndOnlyOne)
{
    nrltest::FakeComponentData data;
    nrltest::PenHost host { 1000, 920 };
    juce::Component panel;
    host.place (panel, { 0, 0, 1000, 657 });
    kra::PopupClient popup;

    AboutPopup::open (popup, panel, data, kra_gui_test::right);
    EXPECT_EQ (host.find<AboutPopup>(), nullptr);

    AboutPopup::open (popup, panel, data, kra_gui_test::left);
    auto* about = host.find<AboutPopup>();
    ASSERT_NE (about, nullptr);
    // The popup keeps 50 pixels free on all sides, so a panel 657 high leaves 557.
    EXPECT_EQ (about->getBounds(), R (50, 50, 900, 557));

    // The first popup is still open here, so this call must not add a second one.
    AboutPopup::open (popup, panel, data, kra_gui_test::left);
    int open = 0;
    for (auto* child : host.getChildren())
        open += dynamic_cast<AboutPopup*> (child) != nullptr ? 1 : 0;
    EXPECT_EQ (open, 1);
}

TEST (AboutPopup, LinkOpensTheMakersSiteAndLightsUp)
{
    AboutFixture f (0, "Undefined");
    auto& link = f.about().getLinkButton();
    EXPECT_EQ (link.getButtonText(), AboutPopup::RightsLine);
    EXPECT_EQ (link.getTooltip(), AboutPopup::MakerSite.toString (false));

    f.host.click (link);
    // Comparing the whole list also shows that one click opens the site once.
    EXPECT_EQ (f.desktop.opened, (std::vector<juce::String> { AboutPopup::MakerSite.toString (false) }));

    const struct
    {
        bool highlighted;
        bool down;
        nrl::Colours::Id colour;
    } looks[] = { { true, false, nrl::Colours::Normal }, { true, true, nrl::Colours::Hover } };

    for (const auto& look : looks)
    {
        // The image starts out transparent, so the pixel read near the corner holds the button's
        // own fill with its alpha.
        juce::Image image (juce::Image::ARGB, link.getWidth(), link.getHeight(), true);
        juce::Graphics g (image);
        link.paintButton (g, look.highlighted, look.down);
        const auto expected = nrl::Colours::get (&link, look.colour).withAlpha ((juce::uint8) 0x40);
        EXPECT_TRUE (nrltest::sameColour (image.getPixelAt (1, 1), expected, 3)) << look.down;
    }
}

// The zoom menu in the real editor: "150%" scales it by 1.5 times the
// host's factor.
TEST (AboutPopup, ZoomChoiceRescalesTheEditor)
{
    // Declared first so that it outlives the processor and the editor.
    TemporaryHome home;
    NimbrelAudioProcessor processor;
    auto editor = std::make_unique<NimbrelAudioProcessorEditor> (processor);
    nrltest::PenHost host { 1000, 920 };
    host.place (*editor, editor->getBounds());
    // A host factor other than 1 shows that the zoom multiplies it instead of replacing it: 1.5 *
    // 0.8 = 1.2.
    editor->setScaleFactor (0.8f);

    kra::PopupClient popup;
    // The editor serves both as the panel to cover and as the component data.
    AboutPopup::open (popup, *editor, *editor, kra_gui_test::left);
    AboutPopup* about = nullptr;
    for (auto* child : editor->getChildren())
        if (auto* found = dynamic_cast<AboutPopup*> (child))
            about = found;
    ASSERT_NE (about, nullptr);

    const auto choose = [&] (juce::Component& menu, const juce::String& text)
    {
        for (auto* choice : menu.getChildren())
            if (choice->getName() == text)
                return host.click (*choice);

        ADD_FAILURE() << "no choice " << text;
    };

    choose (about->getScaleMenu(), "150%");
    EXPECT_DOUBLE_EQ ((double) editor->getUiModel().getProperty (UiModel::Scale), 1.5);
    EXPECT_FLOAT_EQ (editor->getTransform().mat00, 1.5f * 0.8f);
    EXPECT_FLOAT_EQ (editor->getEffectiveScale(), 1.5f * 0.8f);

    choose (about->getThemeMenu(), "Blue");
    EXPECT_EQ (editor->getUiModel().getProperty (UiModel::ThemeColour).toString(), "ff425c7f");

    // The popup goes before the editor that it lies in and takes its data from. The editor is then
    // reset by hand because it was declared before the host and would otherwise outlive it.
    popup.destroy();
    editor.reset();
}

} // namespace
