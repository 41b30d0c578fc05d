#include <gtest/gtest.h>

#include "gui/controls/Tooltips.h"
#include "gui/controls/sliders/ModulatedParameterSlider.h"
#include "gui/controls/sliders/OtherDspSlider.h"
#include "gui/popups/ModulationEditorPopup.h"
#include "gui/popups/ModulationsOverlay.h"
#include "gui/visualizers/PolyModulationVisualizer.h"
#include "models/ui/UiModel.h"
#include "orv/TestFolder.h"
#include "support/FakeComponentData.h"
#include "support/PenHost.h"
#include "support/Snapshots.h"

namespace
{
using nrl::ModulatedParameterSlider;
using nrl::ModulationEditorPopup;
using nrl::ParameterId;

struct KnobFixture
{
    ModulatedParameterSlider& make (const ParameterId& id, juce::Rectangle<int> bounds = { 400, 300, 35, 35 })
    {
        knobs.push_back (std::make_unique<ModulatedParameterSlider> (data, id));
        auto& knob = *knobs.back();
        knob.addTo (&host);
        knob.setBounds ({ bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getHeight() });
        return knob;
    }

    /** Moves the pen onto the knob's centre. */
    void hover (ModulatedParameterSlider& knob)
    {
        auto& s = *knob.getSlider();
        host.release (s, s.getLocalBounds().toFloat().getCentre());
    }

    /** Moves the pen to a place of the host. */
    void moveTo (juce::Point<float> at) { host.release (host, at); }

    ModulationEditorPopup* popup() const { return host.find<ModulationEditorPopup>(); }

    std::vector<juce::String> labels() const
    {
        std::vector<juce::String> texts;
        for (const auto& mod : popup()->getMods())
            texts.push_back (mod->label.getText());
        return texts;
    }

    juce::String hovered() { return data.getUiModel().getProperty (nrl::UiModel::HoveredParameter).toString(); }

    nrltest::FakeComponentData data;
    nrltest::PenHost host { 1000, 700 };
    std::vector<std::unique_ptr<ModulatedParameterSlider>> knobs;
};

TEST (ModulatedParameterSlider, PartsFollowTheParameterKind)
{
    const struct
    {
        ParameterId id;
        bool effect;
        int inset;
    } cases[] = {
        { { "Frequency", "Lfo1" }, false, 5 },
        { { "DelayTime0", "Effect" }, true, 7 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.id.toIdentifier().toString());
        KnobFixture f;
        auto& knob = f.make (c.id, { 100, 50, 50, 50 });

        EXPECT_EQ (dynamic_cast<nrl::OtherDspSlider*> (knob.getSlider()) != nullptr, c.effect);
        EXPECT_EQ (dynamic_cast<nrl::PolyModulationVisualizer*> (knob.getVisualizer()) != nullptr, c.effect);
        EXPECT_EQ (knob.getVisualizer()->getBounds(), juce::Rectangle<int> (100, 50, 50, 50));
        EXPECT_EQ (knob.getBoundsInParent(), juce::Rectangle<int> (100, 50, 50, 50).reduced (c.inset));
        EXPECT_EQ (f.host.getIndexOfChildComponent (knob.getSlider()), f.host.getIndexOfChildComponent (knob.getVisualizer()) + 1)
            << "the knob lies above its visualizer";
        EXPECT_EQ (nrl::ModulationsOverlay::getParameter (*knob.getSlider()), c.id.toIdentifier().toString());

        knob.setEnabled (false);
        EXPECT_FALSE (knob.getSlider()->isEnabled());
        EXPECT_FALSE (knob.getVisualizer()->isVisible());
        knob.setEnabled (true);
        EXPECT_TRUE (knob.getVisualizer()->isVisible());
    }
}

TEST (ModulatedParameterSlider, AKnobDisabledBeforeItIsAddedKeepsItsModulationHidden)
{
    nrltest::FakeComponentData data;
    juce::Component parent;
    ModulatedParameterSlider knob (data, { "Frequency", "Lfo1" });
    knob.setEnabled (false);
    knob.addTo (&parent);
    EXPECT_FALSE (knob.getVisualizer()->isVisible());
    EXPECT_TRUE (knob.getSlider()->isVisible());
}

// The popup's rows: amounts in a 72-pixel strip less 6 on every side, knob
// over label in 35-pixel columns; below the knob for a mono parameter, with
// the value line above it, and above the knob for an effect parameter.
TEST (ModulationEditorPopup, HoldsOneKnobPerAmountInRowsAroundTheKnob)
{
    const struct
    {
        ParameterId id;
        std::vector<juce::String> labels;
        juce::String firstTooltip;
        int height;
        int top;
        int stripY;
        bool valueLine;
        juce::Rectangle<int> layout; // the knob 35 x 35 at (407, 300) inside it
    } cases[] = {
        { { "Frequency", "Lfo1" }, { "L2", "L3", "L4", "L5", "L6", "M1", "M2", "M3", "M4" },
          "Lfo 2 Modulation Amount For Lfo 1 Frequency", 35 + 144, 300 - 72, 35 + 72 + 6, true, { 402, 295, 45, 45 } },
        { { "DelayTime0", "Effect" }, { "V1X", "V1Y", "V2X", "V2Y", "V3X", "V3Y" },
          "Vector Space 1 X Modulation Amount For Effect Delay Time 0", 35 + 72, 300 - 72, 6, false, { 400, 293, 49, 49 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.id.toIdentifier().toString());
        KnobFixture f;
        auto& knob = f.make (c.id, c.layout);
        f.hover (knob);

        auto* popup = f.popup();
        ASSERT_NE (popup, nullptr);
        EXPECT_EQ (f.hovered(), c.id.toIdentifier().toString());
        EXPECT_EQ (f.labels(), c.labels);

        const auto width = (int) c.labels.size() * 35 + 12;
        EXPECT_EQ (popup->getBounds(), juce::Rectangle<int> (400 + 7 + (35 - width) / 2, c.top, width, c.height))
            << popup->getBounds().toString();

        for (std::size_t i = 0; i < popup->getMods().size(); ++i)
        {
            const auto& mod = *popup->getMods()[i];
            EXPECT_EQ (mod.knob.getBounds(), juce::Rectangle<int> (6 + 35 * (int) i, c.stripY, 35, 30)) << i;
            EXPECT_EQ (mod.label.getBounds(), juce::Rectangle<int> (6 + 35 * (int) i, c.stripY + 30, 35, 30)) << i;
        }

        EXPECT_EQ (popup->getSliderBounds(), juce::Rectangle<int> (400 + 7, 300, 35, 35) - popup->getPosition());

        ASSERT_EQ (popup->getValueLabel() != nullptr, c.valueLine);
        if (c.valueLine)
        {
            const auto centre = popup->getSliderBounds().getCentreX();
            EXPECT_EQ (popup->getValueLabel()->getBounds(), juce::Rectangle<int> (centre - 100, 32, 200, 40));
            EXPECT_EQ (popup->getValueLabel()->getLabel().getText(), "Frequency: 0.00hz");
        }

        auto& first = popup->getMods().front()->knob;
        f.host.release (first, { 17, 15 });
        EXPECT_EQ (f.data.getUiModel().getProperty (nrl::UiModel::Tooltip).toString(), c.firstTooltip);
    }
}

TEST (ModulationEditorPopup, LetsThePointerThroughToTheKnobOnly)
{
    KnobFixture f;
    auto& knob = f.make ({ "Frequency", "Lfo2" });
    f.hover (knob);
    auto* popup = f.popup();
    ASSERT_NE (popup, nullptr);

    const auto s = popup->getSliderBounds();
    EXPECT_FALSE (popup->hitTest (s.getCentreX(), s.getCentreY()));
    EXPECT_TRUE (popup->hitTest (s.getX() - 1, s.getCentreY()));
    EXPECT_EQ (f.host.getComponentAt (f.host.getLocalPoint (knob.getSlider(), juce::Point<int> (12, 12))), knob.getSlider());
}

TEST (ModulationEditorPopup, HoveringAnotherKnobClosesTheFirstPopup)
{
    KnobFixture f;
    auto& a = f.make ({ "Frequency", "Lfo1" }, { 100, 300, 35, 35 });
    auto& b = f.make ({ "Scale", "Lfo1" }, { 700, 300, 35, 35 });

    f.hover (a);
    ASSERT_NE (f.popup(), nullptr);
    EXPECT_EQ (f.popup()->getName(), "Frequency_Lfo1");

    f.hover (b);
    f.host.runMessageLoop();
    EXPECT_EQ (f.hovered(), "Scale_Lfo1");
    ASSERT_NE (f.popup(), nullptr);
    EXPECT_EQ (f.popup()->getName(), "Scale_Lfo1");
    EXPECT_EQ (f.host.getNumChildComponents(), 4 + 1) << "two knobs with visualizers and one popup";

    f.hover (a);
    f.host.runMessageLoop();
    EXPECT_EQ (f.popup()->getName(), "Frequency_Lfo1") << "the next hover opens a new popup";
}

TEST (ModulationEditorPopup, ClosesAtOnceAboveOrBelowAndAfter250MsSideways)
{
    const auto isOpen = [] (KnobFixture& f) { return f.popup() != nullptr && f.popup()->isVisible(); };

    {
        KnobFixture f;
        auto& knob = f.make ({ "Frequency", "Lfo1" });
        f.hover (knob);
        ASSERT_TRUE (isOpen (f));
        const auto s = f.popup()->getSliderBounds() + f.popup()->getPosition();

        // Above the knob's band, on the popup but off the value line's box.
        f.moveTo ({ (float) s.getX() - 60.0f, (float) s.getY() - 8.0f });
        f.host.runMessageLoop();
        EXPECT_FALSE (isOpen (f));
    }
    {
        KnobFixture f;
        auto& knob = f.make ({ "Frequency", "Lfo1" });
        f.hover (knob);
        const auto s = f.popup()->getSliderBounds() + f.popup()->getPosition();

        // Moves are handled as they are delivered. No message loop runs
        // between them, where a slow machine could let the 250 ms pass.
        f.moveTo ({ (float) s.getX() - 40.0f, (float) s.getCentreY() });
        ASSERT_TRUE (isOpen (f)) << "sideways: still open for a while";
        EXPECT_TRUE (f.popup()->isClosing());

        f.moveTo ({ (float) s.getX() - 3.0f, (float) s.getCentreY() });
        ASSERT_TRUE (isOpen (f)) << "back within 6 pixels of the knob";
        EXPECT_FALSE (f.popup()->isClosing()) << "and the close called off";

        f.moveTo ({ (float) s.getRight() + 40.0f, (float) s.getCentreY() });
        ASSERT_TRUE (isOpen (f));
        EXPECT_TRUE (f.popup()->isClosing());

        // The 250 ms timer closes it; a generous deadline for a busy machine.
        EXPECT_TRUE (orvtest::pumpUntil ([&] { return ! isOpen (f); }, 5000, 20));
    }
}

// A slot's editor rebuilt while the popup is open: the knob goes first, the
// host erases the popup on a later turn of the message loop.
TEST (ModulationEditorPopup, OutlivesItsKnobSafely)
{
    KnobFixture f;
    auto& knob = f.make ({ "Frequency", "Lfo1" });
    f.hover (knob);
    ASSERT_NE (f.popup(), nullptr);
    const auto s = f.popup()->getSliderBounds() + f.popup()->getPosition();
    f.moveTo ({ (float) s.getX() - 40.0f, (float) s.getCentreY() }); // starts the close timer

    juce::Component::SafePointer<ModulationEditorPopup> popup (f.popup());
    f.knobs.clear();
    ASSERT_NE (popup.getComponent(), nullptr) << "erased only later";
    EXPECT_TRUE (popup->getSliderBounds().isEmpty());
    EXPECT_TRUE (popup->hitTest (s.getCentreX() - popup->getX(), s.getCentreY() - popup->getY()));
    f.moveTo ({ (float) s.getX() - 20.0f, (float) s.getY() - 20.0f });
    popup->resized();

    juce::MessageManager::getInstance()->runDispatchLoopUntil (400);
    EXPECT_EQ (popup.getComponent(), nullptr);
}

TEST (ModulatedParameterSlider, AKnobWithoutParameterOpensAndDrawsNothing)
{
    KnobFixture f;
    auto& knob = f.make ({ "Frequency", "Lfo9" });
    f.hover (knob);
    EXPECT_EQ (f.popup(), nullptr);

    for (auto* part : { (juce::Component*) knob.getSlider(), knob.getVisualizer() })
    {
        const auto image = nrltest::snapshot (*part);
        for (int x = 0; x < image.getWidth(); ++x)
            for (int y = 0; y < image.getHeight(); ++y)
                ASSERT_EQ (image.getPixelAt (x, y).getAlpha(), 0);
    }
}

TEST (Tooltips, AModulatedKnobGetsItsTextOnTheKnob)
{
    KnobFixture f;
    auto& knob = f.make ({ "Scale", "Lfo3" });
    nrl::Tooltips tooltips (f.data);
    tooltips.set (knob, "LFO 3 Output Scale");
    f.hover (knob);
    EXPECT_EQ (f.data.getUiModel().getProperty (nrl::UiModel::Tooltip).toString(), "LFO 3 Output Scale");
}

// For people to look at: effect knobs with 1, 3 and 16 voices, and an LFO
// knob with its popup open.
TEST (ModulatedParameterSlider, WritesSnapshots)
{
    for (const auto voices : { 1, 3, 16 })
    {
        KnobFixture f;
        auto& x1 = f.data.values.transformed[nrl::PolyModulators::indexOf (nrl::PolyModulatorId::VectorSpace1X)];
        for (std::size_t v = 0; v < x1.size(); ++v)
            x1[v] = std::sin ((float) v * 1.7f);
        f.data.setParameter ("VoiceCount", f.data.getParameter ("VoiceCount")->convertTo0to1 ((float) voices));
        for (auto* modulator : { "VectorSpace1Y", "VectorSpace2X", "VectorSpace2Y", "VectorSpace3X", "VectorSpace3Y" })
            f.data.setParameter (juce::String ("DelayTime0_Effect_") + modulator, 0.5f);
        f.data.setParameter ("DelayTime0_Effect_VectorSpace1X", 0.7f);
        f.data.setParameter ("DelayTime0_Effect", 0.55f);

        auto& knob = f.make ({ "DelayTime0", "Effect" }, { 400, 300, 49, 49 });
        const auto image = f.host.createComponentSnapshot ({ 390, 290, 69, 69 }, true, 4.0f);
        nrltest::writeSnapshot (image, "ModulatedKnob_" + juce::String (voices) + "Voices");
        EXPECT_NE (knob.getSlider(), nullptr);
    }

    KnobFixture f;
    for (const auto& id : f.data.getParameterIds())
        if (id.toString().startsWith ("Frequency_Lfo1_"))
            f.data.setParameter (id, 0.5f);
    f.data.setParameter ("Frequency_Lfo1_Macro2", 0.8f);
    f.data.setParameter ("Frequency_Lfo1_Lfo4", 0.3f);
    f.data.values.mono[nrl::MonoModulators::indexOf (nrl::MonoModulatorId::Macro2)] = 0.6f;
    f.data.setParameter ("Frequency_Lfo1", 0.4f);
    auto& knob = f.make ({ "Frequency", "Lfo1" });
    f.hover (knob);
    ASSERT_NE (f.popup(), nullptr);
    nrltest::writeSnapshot (f.host.createComponentSnapshot (f.popup()->getBounds().expanded (20), true, 2.0f), "ModulationEditorPopup");
}

} // namespace
