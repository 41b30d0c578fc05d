#include <gtest/gtest.h>

#include "gui/popups/ModulationsOverlay.h"
#include "kra/gui/GuiTestSupport.h"
#include "parameters/ParameterId.h"
#include "support/FakeComponentData.h"
#include "support/PenHost.h"
#include "support/Snapshots.h"

namespace
{
using nrl::ModulationsOverlay;
using nrl::MonoModulatorId;
using nrl::PolyModulatorId;
using Connections = std::map<juce::String, std::vector<juce::String>>;

bool emphasized (nrl::IComponentData& data, const char* name)
{
    return (bool) data.getModulationsModel().getProperty (name);
}

// An editor with two knobs, an LFO row and a macro knob, tagged as the
// controls tag themselves.
struct OverlayFixture
{
    OverlayFixture()
    {
        // The starter preset modulates a few parameters; start from none.
        for (const auto& id : data.getParameterIds())
            if (nrl::ParameterId::fromString (id.toString()).isAssignment())
                data.getParameter (id)->setValueNotifyingHost (0.5f);
        data.tick();

        host.place (panel, { 0, 0, 1000, 800 });
        for (auto* c : { &frequency1, &frequency2, &lfo1, &macro2, &space })
            panel.addAndMakeVisible (c);
        frequency1.setBounds (100, 100, 40, 40);
        frequency2.setBounds (200, 100, 40, 40);
        lfo1.setBounds (100, 500, 200, 60);
        macro2.setBounds (600, 500, 40, 40);
        space.setBounds (800, 400, 100, 100);
        ModulationsOverlay::setParameter (frequency1, "Frequency_Lfo1");
        ModulationsOverlay::setParameter (frequency2, "Frequency_Lfo2");
        ModulationsOverlay::setModulator (lfo1, MonoModulatorId::Lfo1);
        ModulationsOverlay::setModulator (macro2, MonoModulatorId::Macro2);
        ModulationsOverlay::setModulator (space, PolyModulatorId::VectorSpace2Y);
    }

    ModulationsOverlay& open()
    {
        popup.host = &host;
        popup.popupId = host.createPopup();
        auto content = std::make_unique<ModulationsOverlay> (data, popup);
        auto& overlay = *content;
        popup.setContentComponent (std::move (content));
        popup.setRelativeComponent (panel, false);
        popup.setAlignment (kra::PopupAlignment::Centred);
        popup.setSize (1000, 800);
        popup.show();
        return overlay;
    }

    nrltest::FakeComponentData data;
    nrltest::PenHost host;
    juce::Component panel, frequency1, frequency2, lfo1, macro2, space;
    kra::PopupClient popup;
};

TEST (ModulationsOverlay, NeutralAmountsConnectNothing)
{
    OverlayFixture f;
    f.data.getModulationsModel().setProperty ("Lfo3", true, nullptr);
    auto& overlay = f.open();

    EXPECT_TRUE (overlay.getConnections().empty());
    EXPECT_FALSE (emphasized (f.data, "Lfo3")) << "opening clears every emphasis";

    const auto image = nrltest::snapshot (overlay);
    for (int x = 0; x < 1000; x += 10)
        for (int y = 0; y < 800; y += 10)
            ASSERT_EQ (image.getPixelAt (x, y).getAlpha(), 0);
}

TEST (ModulationsOverlay, ConnectsEveryAmountInUseAndEmphasizesItsModulators)
{
    OverlayFixture f;
    f.data.setParameter ("Frequency_Lfo1_Macro2", 0.5001f);
    f.data.setParameter ("Frequency_Lfo1_Lfo2", 0.0f);
    f.data.setParameter ("Frequency_Lfo1_Macro4", 1.0f);
    f.data.setParameter ("Frequency_Lfo2_Macro2", 0.2f);
    f.data.setParameter ("DelayTime0_Effect_VectorSpace2Y", 0.7f);
    auto& overlay = f.open();

    EXPECT_EQ (overlay.getConnections(), (Connections { { "DelayTime0_Effect", { "VectorSpace2Y" } },
                                                        { "Frequency_Lfo1", { "Lfo2", "Macro2", "Macro4" } },
                                                        { "Frequency_Lfo2", { "Macro2" } } }));

    for (const auto* name : { "Macro2", "Macro4", "Lfo2", "VectorSpace2Y" })
        EXPECT_TRUE (emphasized (f.data, name)) << name;
    for (const auto* name : { "Macro1", "Lfo1", "VectorSpace1X" })
        EXPECT_FALSE (emphasized (f.data, name)) << name;

    // Only Frequency_Lfo1 -> Macro2 and Frequency_Lfo2 -> Macro2 have both
    // ends on screen: two knob dots and one labelled dot for Macro2.
    const auto image = nrltest::snapshot (overlay);
    nrltest::writeSnapshot (image, "ModulationsOverlay");
    const auto normal = nrl::Colours::get (&overlay, nrl::Colours::Normal);
    EXPECT_TRUE (nrltest::sameColour (image.getPixelAt (120, 120), normal)) << "dot on the first knob";
    EXPECT_TRUE (nrltest::sameColour (image.getPixelAt (220, 120), normal)) << "dot on the second knob";
    EXPECT_TRUE (nrltest::sameColour (image.getPixelAt (609, 520), normal)) << "Macro2's dot";
    EXPECT_LT (image.getPixelAt (850, 450).getAlpha(), 0x10) << "no effect knob: no dot on the vector space";
    EXPECT_LT (image.getPixelAt (200, 530).getAlpha(), 0x10) << "Lfo1 modulates nothing";

    overlay.mouseDown (kra_gui_test::makeMouseEvent (f.panel, { 5, 5 }));
    f.host.runMessageLoop();
    EXPECT_EQ (f.host.find<ModulationsOverlay>(), nullptr);
    EXPECT_FALSE (emphasized (f.data, "Macro2")) << "closing clears the emphasis";
}

// All three of a knob's modulators on screen: a curve to each, sagging
// 100 pixels below its lower end, one small dot without label on the knob
// and a labelled dot on each modulator.
TEST (ModulationsOverlay, AKnobWithThreeModulatorsGetsThreeCurvesAndOneUnlabelledDot)
{
    OverlayFixture f;
    juce::Component lfo2, macro4;
    for (auto* c : { &lfo2, &macro4 })
        f.panel.addAndMakeVisible (c);
    lfo2.setBounds (400, 200, 40, 40);
    macro4.setBounds (700, 50, 40, 40);
    ModulationsOverlay::setModulator (lfo2, MonoModulatorId::Lfo2);
    ModulationsOverlay::setModulator (macro4, MonoModulatorId::Macro4);
    f.data.setParameter ("Frequency_Lfo1_Macro2", 0.5001f);
    f.data.setParameter ("Frequency_Lfo1_Lfo2", 0.0f);
    f.data.setParameter ("Frequency_Lfo1_Macro4", 1.0f);

    const auto image = nrltest::snapshot (f.open());
    nrltest::writeSnapshot (image, "ModulationsOverlayThreeCurves");
    const auto normal = nrl::Colours::get (&f.panel, nrl::Colours::Normal);
    const auto isNormal = [&] (juce::Point<float> p) { return nrltest::sameColour (image.getPixelAt ((int) p.x, (int) p.y), normal); };

    // Halfway along each curve from the knob's centre A to a modulator's B.
    const juce::Point<float> a (120.0f, 120.0f);
    for (const auto b : { juce::Point<float> (420.0f, 220.0f), juce::Point<float> (620.0f, 520.0f), juce::Point<float> (720.0f, 70.0f) })
    {
        const juce::Point<float> control ((a.x + b.x) / 2.0f, std::max (a.y, b.y) + 100.0f);
        const auto half = a * 0.25f + control * 0.5f + b * 0.25f;
        EXPECT_TRUE (isNormal (half)) << "curve to " << b.toString();
        EXPECT_TRUE (isNormal (b + juce::Point<float> (0.0f, 10.0f))) << "labelled dot at " << b.toString();
    }

    EXPECT_TRUE (isNormal (a));
    EXPECT_FALSE (isNormal (a - juce::Point<float> (0.0f, 8.0f))) << "the knob's dot is the small one";
    EXPECT_FALSE (isNormal ({ 200.0f, 530.0f })) << "Lfo1 modulates nothing";
}

TEST (ModulationsOverlay, TagsFollowDepthFirstOrderAndParametersWin)
{
    OverlayFixture f;
    juce::Component both, later;
    f.panel.addAndMakeVisible (both);
    f.panel.addAndMakeVisible (later);
    both.setBounds (400, 100, 20, 20);
    later.setBounds (400, 300, 20, 20);
    ModulationsOverlay::setParameter (both, "Frequency_Lfo3");
    ModulationsOverlay::setModulator (both, MonoModulatorId::Macro1);
    ModulationsOverlay::setModulator (later, MonoModulatorId::Macro2);
    f.data.setParameter ("Frequency_Lfo3_Macro2", 0.9f);
    f.data.setParameter ("Frequency_Lfo3_Macro1", 0.9f);

    const auto image = nrltest::snapshot (f.open());
    const auto normal = nrl::Colours::get (&f.panel, nrl::Colours::Normal);
    EXPECT_TRUE (nrltest::sameColour (image.getPixelAt (410, 110), normal)) << "a knob dot";
    EXPECT_TRUE (nrltest::sameColour (image.getPixelAt (401, 310), normal)) << "the later Macro2 control";
    EXPECT_FALSE (nrltest::sameColour (image.getPixelAt (609, 520), normal)) << "the first Macro2 control is replaced";
}

TEST (ModulationsOverlay, OutlivesTheControlsItFound)
{
    OverlayFixture f;
    f.data.setParameter ("Frequency_Lfo1_Macro2", 0.9f);
    auto& overlay = f.open();

    // The editor rebuilds its panel under the open overlay.
    f.panel.removeAllChildren();
    for (auto* c : { &f.frequency1, &f.macro2 })
        c->~Component(), new (c) juce::Component();

    const auto image = nrltest::snapshot (overlay);
    EXPECT_LT (image.getPixelAt (120, 120).getAlpha(), 0x10) << "pairs whose controls are gone are not drawn";
}

// Its owner's popup handle goes first; the host erases the overlay only on
// a later turn of the message loop, and a press before then closes nothing.
TEST (ModulationsOverlay, OutlivesItsPopupHandle)
{
    OverlayFixture f;
    ModulationsOverlay* orphan = nullptr;
    {
        kra::PopupClient owner;
        owner.host = &f.host;
        owner.popupId = f.host.createPopup();
        auto content = std::make_unique<ModulationsOverlay> (f.data, owner);
        orphan = content.get();
        owner.setContentComponent (std::move (content));
        owner.show();
    }

    ASSERT_EQ (f.host.find<ModulationsOverlay>(), orphan);
    orphan->mouseDown (kra_gui_test::makeMouseEvent (f.panel, { 5, 5 }));
    f.host.runMessageLoop();
    EXPECT_EQ (f.host.find<ModulationsOverlay>(), nullptr);
}

} // namespace
