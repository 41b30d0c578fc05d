#include <gtest/gtest.h>

#include "gui/controls/EmphasisArea.h"
#include "gui/controls/buttons/IconButton.h"
#include "gui/controls/buttons/TextButton.h"
#include "gui/controls/menus/ClickMenu.h"
#include "gui/controls/menus/DropDownButtonMenu.h"
#include "kra/gui/GuiTestSupport.h"
#include "support/PenHost.h"
#include "support/Snapshots.h"

#include <NimbrelImages.h>

namespace
{
using kra_gui_test::left;
using kra_gui_test::middle;
using kra_gui_test::right;
using nrl::ClickMenu;
using Menu = nrl::DropDownButton::Menu;

struct ClickMenuFixture
{
    explicit ClickMenuFixture (ClickMenu::Type type, int width = 150, int items = 3)
    {
        host.place (target, { 300, 300, width, 40 });
        menu = std::make_unique<ClickMenu> (&target, type);
        for (int i = 1; i <= items; ++i)
            menu->addItem (i * 10, "Item " + juce::String (i));
        menu->onSelection = [this] (int id) { chosen.push_back (id); };
    }

    Menu* open (juce::ModifierKeys mods = right)
    {
        host.click (target, mods);
        return host.find<Menu>();
    }

    nrltest::PenHost host;
    juce::Component target;
    std::unique_ptr<ClickMenu> menu;
    std::vector<int> chosen;
};

TEST (ClickMenu, OpensAtLeast200WideWith41PixelsPerItem)
{
    const struct
    {
        int width;
        int items;
        int menuWidth;
        int menuHeight;
    } cases[] = { { 150, 3, 200, 129 }, { 300, 3, 300, 129 }, { 150, 4, 200, 170 } };

    for (const auto& c : cases)
    {
        ClickMenuFixture f (ClickMenu::Type::RightButton, c.width, c.items);
        auto* menu = f.open();
        ASSERT_NE (menu, nullptr);
        EXPECT_EQ (menu->getWidth(), c.menuWidth);
        EXPECT_EQ (menu->getHeight(), c.menuHeight);
        EXPECT_EQ (menu->getY(), 340) << "below by default";
        ASSERT_EQ (menu->getNumChildComponents(), c.items);
        EXPECT_EQ (menu->getChildComponent (0)->getName(), "Item 1");
    }
}

TEST (ClickMenu, OpensOnlyForItsButtons)
{
    const struct
    {
        ClickMenu::Type type;
        juce::ModifierKeys mods;
        bool opens;
    } cases[] = {
        { ClickMenu::Type::RightButton, right, true },
        { ClickMenu::Type::RightButton, left, false },
        { ClickMenu::Type::LeftButton, left, true },
        { ClickMenu::Type::LeftButton, right, false },
        { ClickMenu::Type::AnyButton, middle, true },
        { ClickMenu::Type::AnyButton, left, true },
    };

    for (const auto& c : cases)
    {
        ClickMenuFixture f (c.type);
        EXPECT_EQ (f.open (c.mods) != nullptr, c.opens) << (int) c.type;
    }
}

TEST (ClickMenu, ReportsTheSameItemAgainInALaterOpening)
{
    ClickMenuFixture f (ClickMenu::Type::RightButton);
    f.menu->setPopupAlignment (kra::PopupAlignment::Above);

    for (int round = 0; round < 2; ++round)
    {
        auto* menu = f.open();
        ASSERT_NE (menu, nullptr);
        EXPECT_EQ (menu->getBottom(), 300) << "above";
        f.host.click (*menu->getChildComponent (1));
        f.host.runMessageLoop();
        EXPECT_EQ (f.host.find<Menu>(), nullptr) << "closed after the choice";
    }

    EXPECT_EQ (f.chosen, (std::vector<int> { 20, 20 }));
}

TEST (ClickMenu, WithoutAReportAChoiceOnlyCloses)
{
    ClickMenuFixture f (ClickMenu::Type::RightButton);
    f.menu->onSelection = nullptr;
    f.host.click (*f.open()->getChildComponent (0));
    f.host.runMessageLoop();
    EXPECT_EQ (f.host.find<Menu>(), nullptr);
}

TEST (ClickMenu, WithoutItemsOpensNothing)
{
    ClickMenuFixture f (ClickMenu::Type::AnyButton, 150, 0);
    EXPECT_EQ (f.open(), nullptr);
}

// The owner may go from inside its own report, and the menu's owner with an
// open menu must leave a menu that does nothing.
TEST (ClickMenu, OwnersMayGoWhileTheMenuIsOpen)
{
    {
        ClickMenuFixture f (ClickMenu::Type::RightButton);
        f.menu->onSelection = [&f] (int) { f.menu.reset(); };
        f.host.click (*f.open()->getChildComponent (2));
        EXPECT_EQ (f.menu, nullptr);
        f.host.runMessageLoop();
        EXPECT_EQ (f.host.find<Menu>(), nullptr);
    }
    {
        ClickMenuFixture f (ClickMenu::Type::RightButton);
        auto* menu = f.open();
        f.menu.reset();
        f.host.click (*menu->getChildComponent (0));
        f.host.runMessageLoop();
        EXPECT_EQ (f.host.find<Menu>(), nullptr);
        EXPECT_TRUE (f.chosen.empty());
    }
}

TEST (EmphasisArea, PaintsTheNormalColourFaintlyOnlyWhenEmphasized)
{
    nrltest::PenHost host;
    nrl::EmphasisArea area;
    host.place (area, { 0, 0, 100, 60 });

    const auto off = nrltest::snapshot (area);
    EXPECT_EQ (off.getPixelAt (50, 30).getAlpha(), 0);

    area.emphasized = true;
    const auto on = nrltest::snapshot (area);
    EXPECT_TRUE (nrltest::sameColour (on.getPixelAt (50, 30),
                                      nrl::Colours::get (&area, nrl::Colours::Normal).withAlpha ((juce::uint8) 0x26), 4));
    EXPECT_LT (on.getPixelAt (0, 0).getAlpha(), 0x10) << "rounded corner";
}

TEST (IconAndTextButtons, PaintInTheTextColour)
{
    nrltest::PenHost host;
    nrl::IconButton icon (NimbrelImages::save_svg);
    nrl::TextButton text;
    text.setButtonText ("Save");
    host.place (icon, { 0, 0, 32, 32 });
    host.place (text, { 40, 0, 120, 30 });
    const auto normal = nrl::Colours::get (&icon, nrl::Colours::Normal);

    const auto iconImage = nrltest::snapshot (icon);
    int lit = 0;
    for (int x = 0; x < 32; ++x)
        for (int y = 0; y < 32; ++y)
            if (iconImage.getPixelAt (x, y).getAlpha() == 0xff)
            {
                ++lit;
                EXPECT_TRUE (nrltest::sameColour (iconImage.getPixelAt (x, y), normal));
            }
    EXPECT_GT (lit, 20);

    EXPECT_TRUE (nrltest::sameHue (nrltest::snapshot (text).getPixelAt (60, 27), normal)) << "the bracket";
}

} // namespace
