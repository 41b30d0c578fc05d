#include <gtest/gtest.h>

#include "gui/controls/menus/ChoiceSelector.h"
#include "gui/controls/menus/DropDownButton.h"
#include "gui/controls/menus/DropDownButtonMenu.h"
#include "gui/controls/menus/EffectSlotDropDownButton.h"
#include "kra/gui/GuiTestSupport.h"
#include "support/FakeComponentData.h"
#include "support/HostRecord.h"
#include "support/Snapshots.h"
#include "support/PenHost.h"

namespace
{
using kra_gui_test::left;
using kra_gui_test::middle;
using kra_gui_test::right;
using Menu = nrl::DropDownButton::Menu;

const juce::Identifier shape { "Shape_Lfo1" }; // six choices

struct DropDownFixture
{
    DropDownFixture() { data.tick(); }

    nrl::DropDownButton& make (int width)
    {
        button = std::make_unique<nrl::DropDownButton> (data, shape);
        host.place (*button, { 100, 100, width, 30 });
        return *button;
    }

    nrltest::FakeComponentData data;
    nrltest::PenHost host;
    std::unique_ptr<nrl::DropDownButton> button;
};

TEST (DropDownButton, OpensAMenuOfEveryChoiceBelowTheButton)
{
    const struct
    {
        int buttonWidth;
        int menuWidth;
    } cases[] = { { 120, 200 }, { 260, 260 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.buttonWidth);
        DropDownFixture f;
        auto& button = f.make (c.buttonWidth);
        f.host.click (button);

        auto* menu = f.host.find<Menu>();
        ASSERT_NE (menu, nullptr);
        EXPECT_EQ (menu->getWidth(), c.menuWidth);
        EXPECT_EQ (menu->getHeight(), 252) << "41 x 6 + 6";
        EXPECT_EQ (menu->getY(), 130) << "below the button";
        EXPECT_EQ (menu->getBounds().getCentreX(), button.getBounds().getCentreX());
        EXPECT_EQ (menu->getNumChildComponents(), 6);
        EXPECT_EQ (menu->getChildComponent (0)->getHeight(), 35);
    }
}

TEST (DropDownButton, OnlyALeftClickOpensAndOnlyOneMenu)
{
    for (auto mods : { right, middle })
    {
        DropDownFixture f;
        f.host.click (f.make (120), mods);
        EXPECT_EQ (f.host.find<Menu>(), nullptr);
    }

    // The second click lands on the blocker over the button: the host
    // closes the menu, and no second one opens.
    DropDownFixture f;
    auto& button = f.make (120);
    const auto countMenus = [&]
    {
        int menus = 0;
        for (auto* child : f.host.getChildren())
            menus += dynamic_cast<Menu*> (child) != nullptr ? 1 : 0;
        return menus;
    };
    f.host.click (button);
    f.host.click (button);
    EXPECT_EQ (countMenus(), 0);

    f.host.click (button);
    EXPECT_EQ (countMenus(), 1) << "ready to open again";
}

TEST (DropDownButton, AChoiceSetsTheParameterInOneGestureAndClosesTheMenu)
{
    DropDownFixture f;
    auto& button = f.make (120);
    auto* parameter = f.data.getParameter (shape);
    f.host.click (button);
    auto* menu = f.host.find<Menu>();
    ASSERT_NE (menu, nullptr);

    nrltest::HostRecord record (parameter);
    f.host.click (*menu->getChildComponent (3));

    EXPECT_EQ (juce::roundToInt (parameter->convertFrom0to1 (parameter->getValue())), 3);
    EXPECT_EQ (record.countOf ("begin"), 1);
    EXPECT_EQ (record.countOf ("end"), 1);

    f.host.runMessageLoop();
    EXPECT_EQ (f.host.find<Menu>(), nullptr);

    f.data.tick();
    EXPECT_EQ (parameter->getText (parameter->getValue(), 1000), " Square");
}

TEST (DropDownButton, DrawsItsTextInTheHoverColourWhileTheMenuIsOpen)
{
    DropDownFixture f;
    auto& button = f.make (120);
    const auto normal = nrl::Colours::get (&button, nrl::Colours::Normal);
    const auto hover = nrl::Colours::get (&button, nrl::Colours::Hover);

    const auto bracketColour = [&] { return nrltest::snapshot (button).getPixelAt (60, 27); };
    EXPECT_TRUE (nrltest::sameHue (bracketColour(), normal));

    f.host.click (button);
    EXPECT_TRUE (nrltest::sameHue (bracketColour(), hover));

    f.host.closeAllPopups();
    EXPECT_TRUE (nrltest::sameHue (bracketColour(), normal)) << "a closed menu is noticed at the next paint";
}

// Destroying the button with its menu open leaves the menu to the host for
// one more turn of the message loop; a click on it then must close nothing.
TEST (DropDownButton, AMenuOutlivingItsButtonDoesNothing)
{
    DropDownFixture f;
    f.host.click (f.make (120));
    auto* menu = f.host.find<Menu>();
    ASSERT_NE (menu, nullptr);

    f.button.reset();
    f.host.click (*menu->getChildComponent (1));
    f.host.runMessageLoop();
    EXPECT_EQ (f.host.find<Menu>(), nullptr);
}

TEST (DropDownButton, NeedsAPopupHostAndAParameter)
{
    nrltest::FakeComponentData data;
    juce::Component parent;
    nrl::DropDownButton lonely (data, shape);
    parent.addAndMakeVisible (lonely);
    lonely.setBounds (0, 0, 100, 30);

    nrltest::PenHost host;
    nrl::DropDownButton missing (data, "NoSuchParameter");
    host.place (missing, { 0, 0, 100, 30 });
    host.click (missing);
    EXPECT_EQ (host.find<Menu>(), nullptr);

    const auto image = nrltest::snapshot (missing);
    for (int x = 0; x < 100; x += 5)
        for (int y = 0; y < 30; y += 5)
            EXPECT_EQ (image.getPixelAt (x, y).getAlpha(), 0) << "draws nothing";
}

TEST (DropDownButtonMenu, MarksTheCurrentChoiceAndFillsTheHoveredOne)
{
    nrltest::PenHost host;
    juce::ValueTree choices ("choices");
    Menu menu (choices);
    host.place (menu, { 0, 0, 100, 40 });
    const auto normal = nrl::Colours::get (&menu, nrl::Colours::Normal);
    const auto hover = nrl::Colours::get (&menu, nrl::Colours::Hover);

    const auto paint = [&] (bool over, bool selected)
    {
        juce::Image image (juce::Image::ARGB, 60, 20, true);
        juce::Graphics g (image);
        menu.paintSelectorButton (g, { 0, 0, 60, 20 }, "", over, selected);
        return image;
    };

    EXPECT_TRUE (nrltest::sameColour (paint (false, true).getPixelAt (0, 10), hover)) << "outline in the hover colour";
    EXPECT_EQ (paint (false, true).getPixelAt (30, 10).getAlpha(), 0);
    EXPECT_TRUE (nrltest::sameColour (paint (true, false).getPixelAt (30, 10), normal.withAlpha ((juce::uint8) 0x40)));
    EXPECT_EQ (paint (false, false).getPixelAt (0, 10).getAlpha(), 0);
}

TEST (ChoiceSelector, FillsTheSelectedChoiceStrongerThanTheHoveredOne)
{
    nrltest::FakeComponentData data;
    nrltest::PenHost host;
    nrl::ChoiceSelector selector (data, "FilterOrder0_Effect");
    host.place (selector, { 0, 0, 80, 200 });
    const auto c = nrl::Colours::getTextColour (&selector);

    const struct
    {
        bool over;
        bool selected;
        juce::uint8 alpha;
    } cases[] = { { false, true, 0x40 }, { true, true, 0x40 }, { true, false, 0x1a }, { false, false, 0 } };

    for (const auto& k : cases)
    {
        juce::Image image (juce::Image::ARGB, 60, 30, true);
        {
            juce::Graphics g (image);
            selector.paintSelectorButton (g, { 0, 0, 60, 30 }, "", k.over, k.selected);
        }
        EXPECT_EQ (image.getPixelAt (30, 15).getAlpha(), k.alpha);
        EXPECT_EQ (image.getPixelAt (1, 15).getAlpha(), 0) << "2 pixels in";
        if (k.alpha != 0)
        {
            EXPECT_TRUE (nrltest::sameColour (image.getPixelAt (30, 15), c.withAlpha (k.alpha), 6));
        }
    }
}

TEST (EffectSlotDropDownButton, PaintsATabWithASquareBottom)
{
    nrltest::FakeComponentData data;
    data.tick();
    nrltest::PenHost host;
    nrl::EffectSlotDropDownButton tab (data, "ProcessorType1");
    host.place (tab, { 0, 0, 120, 24 });
    const auto image = nrltest::snapshot (tab);

    EXPECT_EQ (image.getPixelAt (1, 23).getAlpha(), 0x1a) << "square bottom corner";
    EXPECT_LT (image.getPixelAt (0, 0).getAlpha(), 0x1a) << "rounded top corner";
}

} // namespace
