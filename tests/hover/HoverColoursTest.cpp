#include <gtest/gtest.h>

#include "gui/controls/buttons/BypassBytton.h"
#include "gui/controls/buttons/ParameterSetterButton.h"
#include "gui/controls/buttons/TogglePropertyButton.h"
#include "gui/controls/buttons/ToggleButton.h"
#include "gui/controls/menus/ChoiceSelector.h"
#include "gui/controls/menus/DropDownButton.h"
#include "gui/controls/menus/DropDownButtonMenu.h"
#include "gui/controls/sliders/TerminalSlider.h"
#include "support/FakeComponentData.h"
#include "support/PenHost.h"
#include "support/Snapshots.h"

#include <NimbrelImages.h>

// JUCE answers isMouseOver from the real X pointer for the mouse (a pen
// counts only while dragging), so hover shows only where the pointer really
// is. These tests move it: they run only on an X server of their own, which
// their CTest entry starts and announces through NIMBREL_PRIVATE_DISPLAY.
namespace
{
using Id = nrl::Colours::Id;

/** How a pixel looks: alpha 0 for nothing painted, 0xff for the colour
    itself (edges that cover part of the pixel included), else the colour
    at that alpha. */
struct Look
{
    Id id;
    juce::uint8 alpha;
};

class HoverColours : public testing::Test
{
protected:
    void SetUp() override
    {
        if (juce::SystemStats::getEnvironmentVariable ("NIMBREL_PRIVATE_DISPLAY", {}) != "1")
            GTEST_SKIP() << "moves the X pointer: run through CTest, which gives it an X server of its own";
    }
};

struct HoverFixture
{
    HoverFixture()
    {
        data.tick();
        // On screen, where the pointer can be put.
        host.setTopLeftPosition (100, 100);
    }

    template <typename T, typename... Args>
    T& make (juce::Rectangle<int> bounds, Args&&... args)
    {
        auto& control = static_cast<T&> (*controls.emplace_back (std::make_unique<T> (std::forward<Args> (args)...)));
        host.place (control, bounds);
        return control;
    }

    /** Puts the pointer at the screen position and hands JUCE the move, as
        the X event loop does. */
    void pointAt (juce::Point<int> screen)
    {
        juce::Desktop::setMousePosition (screen);
        host.getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse,
                                          host.getLocalPoint (nullptr, screen).toFloat(), {},
                                          juce::MouseInputSource::defaultPressure,
                                          juce::MouseInputSource::defaultOrientation,
                                          juce::Time::currentTimeMillis());
    }

    /** The control as a person sees it, on the host's background. */
    juce::Image onHost (juce::Component& control)
    {
        return host.createComponentSnapshot (host.getLocalArea (&control, control.getLocalBounds()), true, 1.0f);
    }

    nrltest::FakeComponentData data;
    nrltest::PenHost host { 600, 400 };
    std::vector<std::unique_ptr<juce::Component>> controls;
};

/** The pointer over the control on the left, gone on the right. */
juce::Image sideBySide (const juce::Image& over, const juce::Image& left)
{
    juce::Image both (juce::Image::ARGB, over.getWidth() * 2 + 4, over.getHeight(), true);
    juce::Graphics g (both);
    g.drawImageAt (over, 0, 0);
    g.drawImageAt (left, over.getWidth() + 4, 0);
    return both;
}

bool looksLike (juce::Colour pixel, const juce::Component& control, Look look)
{
    if (look.alpha == 0)
        return pixel.getAlpha() == 0;

    const auto colour = nrl::Colours::get (&control, look.id);

    if (look.alpha == 0xff)
        return nrltest::sameHue (pixel, colour);

    // A faint pixel loses a few steps of each channel to premultiplying.
    return nrltest::sameColour (pixel, colour.withAlpha (look.alpha), 6);
}

TEST_F (HoverColours, FollowThePointerOverEachControl)
{
    const struct
    {
        const char* name;
        // Builds the control; returns the component that the pointer goes over.
        std::function<juce::Component* (HoverFixture&)> make;
        juce::Point<int> pixel;
        Look over;
        Look left;
    } cases[] = {
        { "Knob",
          [] (HoverFixture& f) -> juce::Component*
          {
              f.data.setParameter ("Frequency_Lfo1", 0.5f);
              return &f.make<nrl::TerminalSlider> ({ 10, 10, 60, 60 }, f.data, "Frequency_Lfo1");
          },
          { 30, 10 }, // the pointer line, straight up
          { Id::Hover, 0xff },
          { Id::Normal, 0xff } },
        { "Toggle",
          [] (HoverFixture& f) -> juce::Component*
          {
              f.data.setParameter ("Enable_Lfo2", 1.0f);
              return &f.make<nrl::ToggleButton> ({ 10, 10, 30, 30 }, f.data, "Enable_Lfo2");
          },
          { 15, 15 }, // the filled dot
          { Id::Hover, 0xff },
          { Id::Normal, 0xff } },
        { "ExpandHeader",
          [] (HoverFixture& f) -> juce::Component*
          { return &f.make<nrl::TogglePropertyButton> ({ 10, 10, 300, 24 }, juce::ValueTree ("ui"), "LfoEditorExpanded", "LFOs"); },
          { 280, 12 }, // the rule
          { Id::Hover, 0xff },
          { Id::Normal, 0xff } },
        { "BypassOutline",
          [] (HoverFixture& f) -> juce::Component*
          {
              f.data.setParameter ("Bypass", 0.0f);
              return &f.make<nrl::BypassBytton> ({ 10, 10, 120, 30 }, f.data, "Bypass");
          },
          { 60, 2 }, // the outline's top edge, drawn only under the pointer
          { Id::Hover, 0xff },
          { Id::Normal, 0 } },
        { "FilterTypeButton",
          [] (HoverFixture& f) -> juce::Component*
          {
              f.data.setParameter ("FilterType0_Effect", 0.0f);
              return &f.make<nrl::ParameterSetterButton> ({ 10, 10, 40, 30 }, f.data, "FilterType0_Effect", 2, NimbrelImages::filter_bp_svg);
          },
          { 20, 3 }, // the light fill above the icon
          { Id::Hover, 0x1a },
          { Id::Normal, 0 } },
        // The selector's text colour is its own hover state, and the pointer
        // is over the choice's button, not over the selector itself: the
        // hovered choice is filled in the normal colour.
        { "ChoiceSelectorChoice",
          [] (HoverFixture& f) -> juce::Component*
          {
              f.data.setParameter ("FilterOrder0_Effect", 0.0f);
              auto& selector = f.make<nrl::ChoiceSelector> ({ 10, 10, 120, 200 }, f.data, "FilterOrder0_Effect");
              return selector.getChildComponent (1);
          },
          { 5, 15 }, // the light fill beside the text
          { Id::Normal, 0x1a },
          { Id::Normal, 0 } },
        { "DropDownButton",
          [] (HoverFixture& f) -> juce::Component*
          { return &f.make<nrl::DropDownButton> ({ 10, 10, 120, 30 }, f.data, "Shape_Lfo1"); },
          { 60, 27 }, // the bracket under the text
          { Id::Hover, 0xff },
          { Id::Normal, 0xff } },
        { "DropDownMenuChoice",
          [] (HoverFixture& f) -> juce::Component*
          {
              f.data.setParameter ("Shape_Lfo1", 0.0f);
              f.host.click (f.make<nrl::DropDownButton> ({ 10, 10, 120, 30 }, f.data, "Shape_Lfo1"));
              auto* menu = f.host.find<nrl::DropDownButton::Menu>();
              return menu != nullptr ? menu->getChildComponent (3) : nullptr;
          },
          { 5, 15 }, // the fill beside the text
          { Id::Normal, 0x40 },
          { Id::Normal, 0 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        HoverFixture f;
        auto* built = c.make (f);
        ASSERT_NE (built, nullptr);
        auto& control = *built;

        f.pointAt (control.getScreenBounds().getCentre());
        ASSERT_TRUE (control.isMouseOver (true)) << "the pointer is over it";
        const auto over = nrltest::snapshot (control);
        const auto overOnHost = f.onHost (control);
        EXPECT_TRUE (looksLike (over.getPixelAt (c.pixel.x, c.pixel.y), control, c.over))
            << over.getPixelAt (c.pixel.x, c.pixel.y).toDisplayString (true);

        // Off the window, so the host sees the pointer leave.
        f.pointAt ({ 20, 20 });
        ASSERT_FALSE (control.isMouseOver (true));
        const auto left = nrltest::snapshot (control);
        nrltest::writeSnapshot (sideBySide (overOnHost, f.onHost (control)), juce::String ("Hover_") + c.name);
        EXPECT_TRUE (looksLike (left.getPixelAt (c.pixel.x, c.pixel.y), control, c.left))
            << left.getPixelAt (c.pixel.x, c.pixel.y).toDisplayString (true);
    }
}

} // namespace
