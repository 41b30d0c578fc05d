/*
 * Drives the slider classes as a user would, with clicks, wheel moves, hovering and menu choices,
 * and checks the parameter values, host gestures and pixels that result. SliderFixture supplies
 * the parameter data, a host component that delivers the input, and storage for the sliders under
 * test. Parameter values are normalised to 0..1 throughout, and 0.5 is the neutral setting of a
 * modulation amount. Where gestures matter, a HostRecord is attached after the starting value is
 * set, so that its list holds just the events of the action under test. Pictures are checked by
 * sampling single pixels of a snapshot.
 */
#include <gtest/gtest.h>

#include "gui/controls/Clipboard.h"
#include "gui/controls/menus/DropDownButtonMenu.h"
#include "gui/controls/sliders/MacroSlider.h"
#include "gui/controls/sliders/ModulationSlider.h"
#include "gui/controls/sliders/OtherDspSlider.h"
#include "gui/controls/sliders/TerminalSlider.h"
#include "gui/controls/sliders/VoiceCountSlider.h"
#include "gui/popups/ModulationsOverlay.h"
#include "kra/gui/GuiTestSupport.h"
#include "support/FakeComponentData.h"
#include "support/HostRecord.h"
#include "support/PenHost.h"
#include "support/Snapshots.h"

namespace
{
using kra_gui_test::makeMouseEvent;
using kra_gui_test::middle;
using kra_gui_test::right;
using Menu = nrl::DropDownButton::Menu;

using nrltest::HostRecord;
using Events = std::vector<std::string>;

// Members are destroyed in reverse order, so the sliders go first, then the host they were placed
// in, then the data they were built on. Keep the declarations in this order.
struct SliderFixture
{
    template <typename S>
    S& make (const juce::Identifier& id, juce::Rectangle<int> bounds = { 300, 300, 60, 60 })
    {
        return makeAt<S> (bounds, id);
    }

    /** A slider built on (data, id, extra...). */
    template <typename S, typename... Extra>
    S& makeAt (juce::Rectangle<int> bounds, const juce::Identifier& id, Extra... extra)
    {
        auto slider = std::make_unique<S> (data, id, extra...);
        // Taken before the pointer is moved into the vector. The slider stays where it is on the
        // heap, so the reference remains valid when later sliders make the vector grow.
        auto& s = *slider;
        host.place (s, bounds);
        sliders.push_back (std::move (slider));
        return s;
    }

    // Gives null when the right click opened no menu, which is what a slider without a parameter
    // is expected to do.
    Menu* openMenu (juce::Component& slider)
    {
        host.click (slider, right);
        return host.find<Menu>();
    }

    // Items count from 1, as in the Slider menu enum, while child components count from 0: Paste
    // is item 3 and child 2. The message loop has to run before returning, because callers check
    // the effect straight away. A failed assertion here leaves this helper alone, not the calling
    // test.
    void choose (juce::Component& slider, int item)
    {
        auto* menu = openMenu (slider);
        ASSERT_NE (menu, nullptr);
        host.click (*menu->getChildComponent (item - 1));
        host.runMessageLoop();
    }

    void setValue (const juce::Identifier& id, float normalised) { data.setParameter (id, normalised); }
    float valueOf (const juce::Identifier& id) { return data.getParameter (id)->getValue(); }

    nrltest::FakeComponentData data;
    nrltest::PenHost host;
    std::vector<std::unique_ptr<juce::Component>> sliders;
};

TEST (Slider, MenuItemsAndPlacementFollowTheIdentifier)
{
    enum Kind
    {
        Terminal,
        Effect,
        Macro,
        MacroSource
    };

    // The fourth item appears for parameters that can be modulated. Macros, the mix, the voice
    // count and a modulation amount such as "Frequency_Lfo1_Macro2" stop at three.
    const struct
    {
        const char* id;
        Kind kind;
        int items;
        bool above;
    } cases[] = {
        { "Frequency_Lfo1", Terminal, 4, false },
        { "DelayTime0_Effect", Effect, 4, true },
        { "Macro_1", MacroSource, 3, false },
        { "Macro_2", Macro, 3, false },
        { "Mix", Macro, 3, false },
        { "VoiceCount", Terminal, 3, false },
        { "Frequency_Lfo1_Macro2", Terminal, 3, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.id);
        SliderFixture f;
        // Returns the common base by reference, since the branches build different classes; the
        // fixture keeps ownership, so the reference outlives the lambda.
        const auto make = [&]() -> nrl::Slider&
        {
            switch (c.kind)
            {
                case Effect: return f.make<nrl::OtherDspSlider> (c.id);
                case Macro: return f.make<nrl::MacroSlider> (c.id);
                // Goes through makeAt because the modulator id is an extra constructor argument.
                // The bounds repeat the default of make, as the placement check below relies on
                // them.
                case MacroSource: return f.makeAt<nrl::MacroSlider> ({ 300, 300, 60, 60 }, c.id, nrl::MonoModulatorId::Macro1);
                case Terminal: break;
            }
            return f.make<nrl::TerminalSlider> (c.id);
        };
        auto& slider = make();
        auto* menu = f.openMenu (slider);
        ASSERT_NE (menu, nullptr);
        ASSERT_EQ (menu->getNumChildComponents(), c.items);
        EXPECT_EQ (menu->getChildComponent (0)->getName(), "Reset");
        EXPECT_EQ (menu->getChildComponent (2)->getName(), "Paste");
        if (c.items == 4)
        {
            EXPECT_EQ (menu->getChildComponent (3)->getName(), "Remove Modulations");
        }
        // The knob spans y = 300 to 360: a menu above ends at its top edge, a menu below starts at
        // its bottom edge.
        EXPECT_EQ (c.above ? menu->getBottom() : menu->getY(), c.above ? 300 : 360);
    }
}

// Copy writes the normalised value as text. Reset and Paste must reach the host as one complete
// gesture: begin, a single value, end.
TEST (Slider, ResetAndCopyAndPaste)
{
    const juce::Identifier id ("Frequency_Lfo1");
    nrltest::FakeClipboard clipboard;
    // Puts the fake clipboard in place of the real one for the length of this test, so it has to
    // be alive before the first Copy.
    const nrl::Clipboard::Replacement replacement (clipboard);

    SliderFixture f;
    auto& slider = f.make<nrl::TerminalSlider> (id);
    auto* parameter = f.data.getParameter (id);

    f.setValue (id, 0.25f);
    f.choose (slider, nrl::Slider::Copy);
    EXPECT_EQ (clipboard.text, "0.25");

    {
        HostRecord record (parameter);
        f.choose (slider, nrl::Slider::Reset);
        EXPECT_EQ (record.events, (Events { "begin", "value " + juce::String (parameter->getDefaultValue()).toStdString(), "end" }));
    }

    // Leading white space and a sign are accepted, text after the number is ignored, and text
    // without a number counts as 0. Finite results are limited to 0..1, so "7" gives 1 and "-3"
    // gives 0. NaN and infinities are refused, "1e999" among them because it overflows a double.
    // "1e40" is finite as a double but not as a float, so a finiteness test made after narrowing
    // would refuse it instead of giving 1.
    const struct
    {
        const char* text;
        std::optional<float> value;
    } pastes[] = {
        { "0.75", 0.75f },
        { "+0.75", 0.75f },
        { " \t\n0.5 and more", 0.5f },
        { ".25", 0.25f },
        { "2.5e-1", 0.25f },
        { "no number", 0.0f },
        { "", 0.0f },
        { "-", 0.0f },
        { "-3", 0.0f },
        { "7", 1.0f },
        { "-1e40", 0.0f },
        { "1e40", 1.0f },
        { "nan", std::nullopt },
        { "  -NaN", std::nullopt },
        { "inf", std::nullopt },
        { "-inf", std::nullopt },
        { "1e999", std::nullopt },
    };

    for (const auto& p : pastes)
    {
        SCOPED_TRACE (p.text);
        // No accepted paste yields 0.3, so a value left over from before cannot pass for a pasted
        // one. It is set ahead of the HostRecord to stay out of the recorded events.
        f.setValue (id, 0.3f);
        clipboard.text = p.text;
        HostRecord record (parameter);
        f.choose (slider, nrl::Slider::Paste);

        if (p.value)
        {
            EXPECT_EQ (record.events, (Events { "begin", "value " + juce::String (*p.value).toStdString(), "end" }));
            EXPECT_EQ (parameter->getValue(), *p.value);
        }
        else
        {
            EXPECT_TRUE (record.events.empty()) << "no gesture";
            EXPECT_FLOAT_EQ (parameter->getValue(), 0.3f);
        }
    }
}

TEST (Slider, RemoveModulationsResetsEachAmountInItsOwnGesture)
{
    // The two kinds of parameter have different modulators: ten macros and LFOs for the LFO
    // frequency, six vector space axes for the effect. The amount's id is the parameter id, an
    // underscore and the modulator, as in "DelayTime0_Effect_VectorSpace1X".
    const struct
    {
        const char* id;
        bool effect;
        std::vector<const char*> amounts;
    } cases[] = {
        { "Frequency_Lfo2", false, { "Macro1", "Macro2", "Macro3", "Macro4", "Lfo1", "Lfo2", "Lfo3", "Lfo4", "Lfo5", "Lfo6" } },
        { "DelayTime0_Effect", true, { "VectorSpace1X", "VectorSpace1Y", "VectorSpace2X", "VectorSpace2Y", "VectorSpace3X", "VectorSpace3Y" } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.id);
        SliderFixture f;
        // The cast gives both branches of the conditional the type nrl::Slider&; the two derived
        // classes have no conversion to each other.
        auto& slider = c.effect ? (nrl::Slider&) f.make<nrl::OtherDspSlider> (c.id) : f.make<nrl::TerminalSlider> (c.id);

        std::vector<std::unique_ptr<HostRecord>> records;
        for (const auto* modulator : c.amounts)
        {
            const auto amount = juce::String (c.id) + "_" + modulator;
            ASSERT_NE (f.data.getParameter (amount), nullptr) << amount;
            // Moves the amount away from 0.5, so that the reset is a real change.
            f.setValue (amount, 0.9f);
            // One record per amount shows that each has its own begin and end. Held by pointer, a
            // record keeps its address while the vector grows.
            records.push_back (std::make_unique<HostRecord> (f.data.getParameter (amount)));
        }

        f.choose (slider, nrl::Slider::RemoveModulations);

        for (std::size_t i = 0; i < records.size(); ++i)
        {
            EXPECT_EQ (records[i]->events, (Events { "begin", "value 0.5", "end" })) << c.amounts[i];
            EXPECT_EQ (f.valueOf (juce::String (c.id) + "_" + c.amounts[i]), 0.5f);
        }
    }
}

TEST (Slider, WheelStepsAndMiddleClickResets)
{
    const juce::Identifier id ("Frequency_Lfo1");
    SliderFixture f;
    auto& slider = f.make<nrl::TerminalSlider> (id);
    f.setValue (id, 0.5f);

    // One wheel notch is 0.05 of the normalised range: 0.5 goes to 0.55, then two notches down
    // lead to 0.45. The sums are rounded, hence the float comparison.
    f.host.wheel (slider, 1.0f);
    EXPECT_FLOAT_EQ (f.valueOf (id), 0.55f);
    f.host.wheel (slider, -1.0f);
    f.host.wheel (slider, -1.0f);
    EXPECT_FLOAT_EQ (f.valueOf (id), 0.45f);

    f.host.click (slider, middle);
    EXPECT_EQ (f.valueOf (id), f.data.getParameter (id)->getDefaultValue());
}

// The ids name no parameter, so lookups give null. The sliders must take the menu click, wheel and
// button input without failing, and then paint nothing at all.
TEST (Slider, AKnobWithoutParameterDrawsAndEditsNothing)
{
    SliderFixture f;
    auto& knob = f.make<nrl::TerminalSlider> ("Frequency_Lfo9");
    auto& voices = f.make<nrl::VoiceCountSlider> ("NoVoices", { 0, 0, 160, 40 });

    EXPECT_EQ (f.openMenu (knob), nullptr);
    f.host.wheel (knob, 1.0f);
    f.host.click (knob, middle);
    f.host.click (voices, { 5, 5 });
    f.host.wheel (voices, 1.0f);

    for (auto* c : { (juce::Component*) &knob, (juce::Component*) &voices })
    {
        const auto image = nrltest::snapshot (*c);
        // Samples a grid of every third pixel and stops at the first one that is not fully
        // transparent.
        for (int x = 0; x < image.getWidth(); x += 3)
            for (int y = 0; y < image.getHeight(); y += 3)
                ASSERT_EQ (image.getPixelAt (x, y).getAlpha(), 0);
    }
}

TEST (Slider, RadianRangeSweeps288DegreesWithTheGapAtTheBottom)
{
    // 288 degrees is 144 to either side of straight up, and 144 degrees is 0.8 pi, or 2.5132742
    // radians. That leaves a gap of 72 degrees centred on the bottom.
    EXPECT_FLOAT_EQ (nrl::Slider::RadianRange.convertFrom0to1 (0.0f), -2.5132742f);
    EXPECT_FLOAT_EQ (nrl::Slider::RadianRange.convertFrom0to1 (0.5f), 0.0f);
    EXPECT_FLOAT_EQ (nrl::Slider::RadianRange.convertFrom0to1 (1.0f), 2.5132742f);
}

// A 60-pixel knob: disc of 56 from (2, 2), pointer 2 pixels wide from the
// top of the disc down to y = 2 + 2 + 0.3 x 56, turned about (30, 30).
TEST (TerminalSlider, PointsWhereTheValueSays)
{
    const juce::Identifier id ("Frequency_Lfo1");
    // The sample points lie about 20 pixels from the centre, within the pointer's reach of roughly
    // 9 to 28. At value 0 the pointer is turned by -144 degrees: 30 - 20 x 0.588 is about 18 and
    // 30 + 20 x 0.809 about 46. Value 1 mirrors this to x = 42.
    const struct
    {
        float value;
        juce::Point<int> lit;
        juce::Point<int> unlit;
    } cases[] = {
        { 0.0f, { 18, 46 }, { 30, 10 } },
        { 0.5f, { 30, 10 }, { 18, 46 } },
        { 1.0f, { 42, 46 }, { 30, 10 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.value);
        SliderFixture f;
        auto& knob = f.make<nrl::TerminalSlider> (id);
        f.setValue (id, c.value);
        const auto image = nrltest::snapshot (knob);
        nrltest::writeSnapshot (image, "TerminalSlider_" + juce::String (c.value));
        const auto normal = nrl::Colours::get (&knob, nrl::Colours::Normal);

        // The wide tolerance allows for the blended edges of a pointer two pixels wide that is
        // drawn at an angle.
        EXPECT_TRUE (nrltest::sameColour (image.getPixelAt (c.lit.x, c.lit.y), normal, 40)) << "pointer";
        EXPECT_LT (image.getPixelAt (c.unlit.x, c.unlit.y).getAlpha(), 0x20);
        EXPECT_TRUE (nrltest::sameHue (image.getPixelAt (2, 30), normal)) << "outline";
    }
}

TEST (TerminalSlider, HoverEmphasizesTheModulatorsInUse)
{
    const juce::Identifier id ("Frequency_Lfo3");
    SliderFixture f;
    // Sets every amount of this knob to neutral, so that no modulator counts as in use. The
    // trailing underscore in the prefix leaves out "Frequency_Lfo3" itself.
    for (const auto& amount : f.data.getParameterIds())
        if (amount.toString().startsWith ("Frequency_Lfo3_"))
            f.setValue (amount, 0.5f);

    auto& knob = f.make<nrl::TerminalSlider> (id);
    const auto isEmphasized = [&] (const char* name) { return (bool) f.data.getModulationsModel().getProperty (name); };

    f.host.release (knob, { 30, 30 });
    EXPECT_FALSE (isEmphasized ("Lfo1"));
    // Takes the pointer off the knob, so that the next release there enters it anew, after the
    // Lfo1 amount has changed.
    f.host.release (f.host, { 5, 5 });

    // A step of 0.1 away from neutral is enough to count as in use; Macro1, still at 0.5, must
    // stay unemphasized.
    f.setValue ("Frequency_Lfo3_Lfo1", 0.6f);
    f.host.release (knob, { 30, 30 });
    EXPECT_TRUE (isEmphasized ("Lfo1"));
    EXPECT_FALSE (isEmphasized ("Macro1"));
    f.host.release (f.host, { 5, 5 });
    EXPECT_FALSE (isEmphasized ("Lfo1"));
}

TEST (MacroSlider, GlowsWhileItsMacroIsEmphasizedAndEmphasizesItOnHover)
{
    SliderFixture f;
    auto* knob = &f.makeAt<nrl::MacroSlider> ({ 300, 300, 60, 60 }, "Macro_2", nrl::MonoModulatorId::Macro2);
    // The emphasis area is the knob's first child. It covers the whole knob and carries the
    // modulator name under which the overlay and the modulations model know it.
    auto* area = knob->getChildComponent (0);
    ASSERT_NE (area, nullptr);
    EXPECT_EQ (nrl::ModulationsOverlay::getModulator (*area), "Macro2");
    EXPECT_EQ (area->getBounds(), knob->getLocalBounds());

    f.data.getModulationsModel().setProperty ("Macro2", true, nullptr);
    // (3, 3) is in the corner, about 38 pixels from the centre and so beyond the round knob. A
    // visible pixel there can come from the emphasis area alone.
    EXPECT_GT (nrltest::snapshot (*knob).getPixelAt (3, 3).getAlpha(), 0) << "the emphasis area";
    f.data.getModulationsModel().setProperty ("Macro2", false, nullptr);
    EXPECT_EQ (nrltest::snapshot (*knob).getPixelAt (3, 3).getAlpha(), 0);

    f.host.release (*knob, { 30, 30 });
    EXPECT_TRUE ((bool) f.data.getModulationsModel().getProperty ("Macro2"));

    // Built without a modulator id, which is what leaves out the child component.
    nrl::MacroSlider mix (f.data, "Mix");
    EXPECT_EQ (mix.getNumChildComponents(), 0) << "the mix knob has no emphasis";
}

// The amount knob's pie on a 60-pixel knob centred at (30, 30).
TEST (ModulationSlider, PieGrowsClockwiseForPositiveAmounts)
{
    const juce::Identifier id ("Frequency_Lfo1_Macro2");
    // The pie starts at the top and reaches up to 144 degrees either way, in proportion to the
    // distance from 0.5. At 1 it takes in (45, 45), which lies at 135 degrees; at 0 it mirrors
    // that on the left. At 0.75 it ends at 72 degrees, so (40, 20) at 45 degrees is filled and
    // (40, 40) at 135 degrees is not.
    const struct
    {
        float value;
        std::vector<juce::Point<int>> filled;
        std::vector<juce::Point<int>> empty;
    } cases[] = {
        { 0.5f, {}, { { 45, 30 }, { 15, 30 } } },
        { 1.0f, { { 45, 30 }, { 45, 15 }, { 45, 45 } }, { { 15, 30 } } },
        { 0.0f, { { 15, 30 }, { 15, 45 } }, { { 45, 30 } } },
        { 0.75f, { { 40, 20 } }, { { 40, 40 }, { 20, 20 } } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.value);
        SliderFixture f;
        auto& knob = f.make<nrl::ModulationSlider> (id);
        f.setValue (id, c.value);
        const auto image = nrltest::snapshot (knob);
        const auto normal = nrl::Colours::get (&knob, nrl::Colours::Normal);
        const auto background = nrl::Colours::get (&knob, nrl::Colours::Background);

        for (auto p : c.filled)
            EXPECT_TRUE (nrltest::sameColour (image.getPixelAt (p.x, p.y), normal)) << p.toString();
        for (auto p : c.empty)
            EXPECT_TRUE (nrltest::sameColour (image.getPixelAt (p.x, p.y), background)) << p.toString();
    }
}

TEST (VoiceCountSlider, LightsTheCountAndHalfLightsUpToTheHoveredCell)
{
    SliderFixture f;
    auto& voices = f.make<nrl::VoiceCountSlider> ("VoiceCount", { 0, 0, 160, 40 });
    auto* parameter = f.data.getParameter ("VoiceCount");
    // The parameter holds a normalised value, so a count of 8 has to be converted first.
    f.setValue ("VoiceCount", parameter->convertTo0to1 (8.0f));
    // Cells count from 0, so index 11 is the twelfth. The hover is sent straight to the slider as
    // a mouse event.
    voices.mouseMove (makeMouseEvent (voices, voices.getCellBounds (11).getCentre(), {}));

    const auto image = nrltest::snapshot (voices);
    nrltest::writeSnapshot (image, "VoiceCountSlider");
    const auto c = nrl::Colours::get (&voices, nrl::Colours::Normal);

    for (int i = 0; i < 16; ++i)
    {
        const auto centre = voices.getCellBounds (i).getCentre().toInt();
        // Cells 0 to 7 make up the count of 8 and are opaque; 8 to 11 lie beyond it up to the
        // hovered cell at about 30 percent; the rest stay at about 15 percent.
        const auto alpha = i < 8 ? 0xff : (i <= 11 ? 0x4c : 0x26);
        EXPECT_TRUE (nrltest::sameColour (image.getPixelAt (centre.x, centre.y), c.withAlpha ((juce::uint8) alpha), 8)) << i;
        // A dot reaches 5 pixels from its centre, so 7 pixels to the right must be clear.
        EXPECT_EQ (image.getPixelAt (centre.x + 7, centre.y).getAlpha(), 0) << "10-pixel dots";
    }

    voices.mouseExit (makeMouseEvent (voices, {}, {}));
    const auto left = nrltest::snapshot (voices);
    // Cell 9 was lit by the hover alone and falls back to the faint level once the mouse has left.
    const auto cell9 = voices.getCellBounds (9).getCentre().toInt();
    EXPECT_TRUE (nrltest::sameColour (left.getPixelAt (cell9.x, cell9.y), c.withAlpha ((juce::uint8) 0x26), 8));
}

TEST (VoiceCountSlider, ClicksAndWheelSetWholeVoiceCounts)
{
    SliderFixture f;
    auto& voices = f.make<nrl::VoiceCountSlider> ("VoiceCount", { 0, 0, 160, 40 });
    auto* parameter = f.data.getParameter ("VoiceCount");
    // Reads the count back in voices rather than as a normalised value.
    const auto count = [&] { return parameter->convertFrom0to1 (parameter->getValue()); };

    HostRecord record (parameter);
    // A click on cell i sets i + 1 voices, so cell 15 gives 16 and cell 0 gives 1.
    f.host.click (voices, voices.getCellBounds (15).getCentre(), right);
    EXPECT_EQ (count(), 16.0f) << "any button";
    EXPECT_EQ (record.events.front(), "begin");
    EXPECT_EQ (record.events.back(), "end");

    // Already at the maximum of 16, so the step up has no effect; the matching limit at 1 is
    // checked at the end.
    f.host.wheel (voices, 1.0f);
    EXPECT_EQ (count(), 16.0f);
    f.host.wheel (voices, -1.0f);
    EXPECT_EQ (count(), 15.0f);
    f.host.wheel (voices, 0.0f);
    EXPECT_EQ (count(), 14.0f) << "no vertical movement steps down";

    f.host.click (voices, voices.getCellBounds (0).getCentre());
    EXPECT_EQ (count(), 1.0f);
    f.host.wheel (voices, -1.0f);
    EXPECT_EQ (count(), 1.0f);
}

// A repaint of a strip across the knob's top, as a modulation point moving
// there asks for, leaves the strip as a whole paint does; the shadow,
// clear down to 20 pixels below the knob's top, is left out above that.
TEST (OtherDspSlider, AStripRepaintedAcrossTheTopMatchesTheWholePicture)
{
    for (const auto scale : { 1, 2 })
    {
        // The heights sit on both sides of the 20-pixel limit, with 20 and 21 directly at it, and
        // 60 covers the whole knob.
        for (const auto bottom : { 12, 20, 21, 30, 40, 60 })
        {
            SCOPED_TRACE (juce::String (scale) + "x, strip to " + juce::String (bottom));
            SliderFixture f;
            f.setValue ("DelayTime0_Effect", 0.3f);
            auto& knob = f.make<nrl::OtherDspSlider> ("DelayTime0_Effect", { 0, 0, 60, 60 });

            const auto whole = knob.createComponentSnapshot (knob.getLocalBounds(), true, (float) scale);
            // A juce::Image shares its pixels when it is copied by assignment. Without createCopy,
            // clearing the strip would clear the reference picture as well.
            auto window = whole.createCopy();
            const juce::Rectangle<int> strip (0, 0, 60 * scale, bottom * scale);
            window.clear (strip);
            {
                // The clip region is given in image pixels, hence the strip already multiplied by
                // the scale. The transform that follows applies to the knob's own drawing. The
                // enclosing block ends the renderer before the pixels are compared.
                juce::LowLevelGraphicsSoftwareRenderer context (window, {}, juce::RectangleList<int> (strip));
                context.addTransform (juce::AffineTransform::scale ((float) scale));
                juce::Graphics g (context);
                knob.paintEntireComponent (g, true);
            }

            EXPECT_EQ (nrltest::differingPixels (whole, window), 0);
        }
    }
}

} // namespace
