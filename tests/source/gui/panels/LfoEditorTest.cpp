/*
 * Drives one LFO row on fake data and checks its layout, tooltips, emphasis, enabling, value
 * history and painting. Parameters and modulation properties go in through the fake data and pen
 * moves through the host; results are read back from the row's parts, the models or a snapshot.
 * RowFixture ties these together, while the Wave tests fill a bare trace's history by hand. Parts
 * are found by child index, so the enum has to match the order in which addTo adds them.
 */
#include <gtest/gtest.h>

#include "gui/panels/LfoEditor.h"
#include "gui/popups/ModulationsOverlay.h"
#include "models/ui/UiModel.h"
#include "support/ChildBounds.h"
#include "support/FakeComponentData.h"
#include "support/PenHost.h"
#include "support/Snapshots.h"

namespace
{
using nrl::LfoEditor;
using Ids = nrl::LfoModulatorController::ParameterIds;

// The parts in the order addTo adds them.
enum Part
{
    // Starts at 0 and counts up without gaps, because part() passes the value straight to
    // getChildComponent.
    Highlight,
    Wave,
    Caption,
    Toggle,
    Shape,
    SyncType,
    FrequencyRail,
    FrequencyKnob,
    ScaleRail,
    ScaleKnob,
    // One past the last index, 10, which sizes the expected bounds in the layout test.
    NumParts
};

// A row already added to a host and laid out in the given cell. The number picks the LFO: 3 gives
// the row that follows Enable_Lfo3.
struct RowFixture
{
    explicit RowFixture (int n = 1, juce::Rectangle<int> cell = { 100, 50, 289, 35 })
        : editor (data, Ids (n))
    {
        editor.addTo (&host);
        editor.setBounds ({ cell.getX(), cell.getY(), cell.getWidth(), cell.getHeight() });
    }

    juce::Component& part (Part p) { return *host.getChildComponent (p); }
    // The reference cast throws on a part of another type, so a shifted child order fails here
    // instead of yielding the wrong component.
    LfoEditor::Wave& wave() { return dynamic_cast<LfoEditor::Wave&> (part (Wave)); }
    juce::String tooltip() { return data.getUiModel().getProperty (nrl::UiModel::Tooltip).toString(); }
    // Reads the property named after the LFO, such as "Lfo2"; one that was never set counts as
    // false.
    bool emphasized (const char* lfo) { return (bool) data.getModulationsModel().getProperty (lfo); }

    /** One new LFO output value, as the models' tick brings it. */
    void publish (nrl::MonoModulatorId lfo, float value)
    {
        // Stored before the tick, which passes on what the array holds at that moment.
        data.values.mono[nrl::MonoModulators::indexOf (lfo)] = value;
        data.tick();
    }

    // The editor takes the data in its constructor, so the data is declared first; destruction
    // runs backwards, and the editor goes before the host and the data it uses.
    nrltest::FakeComponentData data;
    nrltest::PenHost host { 600, 200 };
    LfoEditor editor;
};

TEST (LfoEditor, LaysOutTheRowInItsCell)
{
    // In the full row, five gaps of 6, the 25-pixel wave and three 35-pixel squares leave 289 - 30
    // - 25 - 105 = 129 pixels, which the two drop-downs share as 64 and 65. At height 0 the
    // squares lose their width too, and 289 - 30 - 25 = 234 gives 117 each. Knobs sit 5 pixels
    // inside their rails, with sizes stopping at 0.
    const struct
    {
        juce::Rectangle<int> cell;
        std::array<juce::Rectangle<int>, NumParts> parts;
    } cases[] = {
        { { 100, 50, 289, 35 },
          { { { 97, 47, 295, 41 }, { 100, 50, 25, 35 }, { 100, 50, 25, 35 }, { 131, 50, 35, 35 }, { 172, 50, 64, 35 },
              { 242, 50, 65, 35 }, { 313, 50, 35, 35 }, { 318, 55, 25, 25 }, { 354, 50, 35, 35 }, { 359, 55, 25, 25 } } } },
        // Collapsed rows: every part 0 high, the highlight 6.
        { { 100, 154, 289, 0 },
          { { { 97, 151, 295, 6 }, { 100, 154, 25, 0 }, { 100, 154, 25, 0 }, { 131, 154, 0, 0 }, { 137, 154, 117, 0 },
              { 260, 154, 117, 0 }, { 383, 154, 0, 0 }, { 388, 159, 0, 0 }, { 389, 154, 0, 0 }, { 394, 159, 0, 0 } } } },
        // Narrower than the knobs need: the scale knob gets an 18-pixel
        // square, the frequency knob nothing.
        { { 100, 50, 90, 35 },
          { { { 97, 47, 96, 41 }, { 100, 50, 25, 35 }, { 100, 50, 25, 35 }, { 131, 50, 35, 35 }, { 172, 50, 0, 35 },
              { 172, 50, 0, 35 }, { 172, 50, 0, 0 }, { 177, 55, 0, 0 }, { 172, 50, 18, 18 }, { 177, 55, 8, 8 } } } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.cell.toString());
        RowFixture f (1, c.cell);
        nrltest::expectChildBounds (f.host, c.parts);
    }
}

TEST (LfoEditor, CaptionAndTooltipsNameTheLfo)
{
    RowFixture f (4);
    EXPECT_EQ (dynamic_cast<juce::Label&> (f.part (Caption)).getText(), "L4");
    // The highlight carries the modulator's id, the name under which the modulations model keeps
    // its emphasis, not the short caption.
    EXPECT_EQ (nrl::ModulationsOverlay::getModulator (f.part (Highlight)), "Lfo4");

    const struct
    {
        Part part;
        const char* text;
    } cases[] = {
        { Caption, "LFO 4" },          { Toggle, "LFO 4 Enable" },       { Shape, "LFO 4 Shape" },
        { SyncType, "LFO 4 Sync Type" }, { FrequencyKnob, "LFO 4 Frequency" }, { ScaleKnob, "LFO 4 Output Scale" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.text);
        // Puts the pen on the bare host below the row, so that each tooltip comes from newly
        // entering its part.
        f.host.release (f.host, { 5, 190 });
        f.host.release (f.part (c.part), { 3, 3 });
        EXPECT_EQ (f.tooltip(), c.text);
    }
}

TEST (LfoEditor, HoveringTheRowEmphasizesItsLfoAndTheHighlightFollows)
{
    RowFixture f (2);
    // Shape and the knobs are disabled while their LFO is off, so the row is switched on before
    // the pen visits them.
    f.data.setParameter ("Enable_Lfo2", 1.0f);

    f.host.release (f.part (Shape), { 10, 10 });
    EXPECT_TRUE (f.emphasized ("Lfo2"));
    EXPECT_FALSE (f.emphasized ("Lfo1"));
    EXPECT_TRUE (dynamic_cast<nrl::EmphasisArea&> (f.part (Highlight)).emphasized);

    f.host.release (f.host, { 5, 190 });
    EXPECT_FALSE (f.emphasized ("Lfo2"));
    EXPECT_FALSE (dynamic_cast<nrl::EmphasisArea&> (f.part (Highlight)).emphasized);

    // Whatever emphasizes Lfo2, a knob it modulates for one.
    f.data.getModulationsModel().setProperty ("Lfo2", true, nullptr);
    EXPECT_TRUE (dynamic_cast<nrl::EmphasisArea&> (f.part (Highlight)).emphasized);
    // Another LFO's emphasis must not keep this highlight lit once Lfo2's own property is cleared.
    f.data.getModulationsModel().setProperty ("Lfo1", true, nullptr);
    f.data.getModulationsModel().setProperty ("Lfo2", false, nullptr);
    EXPECT_FALSE (dynamic_cast<nrl::EmphasisArea&> (f.part (Highlight)).emphasized);

    f.host.release (f.part (FrequencyKnob), { 12, 12 });
    EXPECT_TRUE (f.emphasized ("Lfo2")) << "the knobs are part of the row";
}

TEST (LfoEditor, SwitchingTheLfoOffDisablesAllButCaptionToggleAndTrace)
{
    RowFixture f (3);

    // The second true checks that the parts come back after having been switched off.
    for (const auto on : { true, false, true })
    {
        SCOPED_TRACE (on);
        f.data.setParameter ("Enable_Lfo3", on ? 1.0f : 0.0f);

        for (auto p : { Shape, SyncType, FrequencyKnob, ScaleKnob })
            EXPECT_EQ (f.part (p).isEnabled(), on) << p;
        // The rails are hidden rather than disabled.
        for (auto p : { FrequencyRail, ScaleRail })
            EXPECT_EQ (f.part (p).isVisible(), on) << p;
        // The toggle has to stay usable, as it is the row's way to switch the LFO on again.
        for (auto p : { Caption, Toggle, Wave })
            EXPECT_TRUE (f.part (p).isEnabled()) << p;
    }
}

TEST (LfoEditor, AnLfoOffAtConstructionShowsNoModulationOnceAdded)
{
    // Built without RowFixture, because the parameter has to be off before the editor's
    // constructor runs.
    nrltest::FakeComponentData data;
    data.setParameter ("Enable_Lfo5", 0.0f);
    LfoEditor editor (data, Ids (5));
    juce::Component parent;
    editor.addTo (&parent);
    EXPECT_FALSE (parent.getChildComponent (FrequencyRail)->isVisible());
    EXPECT_FALSE (parent.getChildComponent (ScaleRail)->isVisible());
}

TEST (LfoEditor, HistoryKeepsTheNewestValuesUpToTwicePerPixel)
{
    // A cell of width 0 leaves the wave without width, so the 0.1 published next has nowhere to
    // go.
    RowFixture f (6, { 0, 0, 0, 35 });
    f.publish (nrl::MonoModulatorId::Lfo6, 0.1f);
    f.editor.setBounds ({ 0, 0, 289, 35 });
    EXPECT_TRUE (f.wave().history.empty()) << "nothing stored before the wave has a width";

    for (int i = 1; i <= 80; ++i)
        f.publish (nrl::MonoModulatorId::Lfo6, (float) i / 100.0f);

    // The limit follows from the wave's width of 25. Of the 80 values, 0.01 to 0.80, the last 49
    // remain, so the oldest is number 80 - 48 = 32, or 0.32.
    ASSERT_EQ (f.wave().history.size(), 49u) << "at most 2 x 25 - 1";
    EXPECT_FLOAT_EQ (f.wave().history.front(), 0.8f) << "newest first";
    EXPECT_FLOAT_EQ (f.wave().history.back(), 0.32f);

    f.publish (nrl::MonoModulatorId::Lfo1, 0.9f);
    EXPECT_FLOAT_EQ (f.wave().history.front(), 0.8f) << "another LFO's change stores LFO 6's value again";
    EXPECT_EQ (f.wave().history.size(), 49u);
}

TEST (LfoEditorWave, ASingleValueFillsTheTriangleUnderTheDiagonal)
{
    nrltest::PenHost host (100, 100);
    LfoEditor::Wave wave;
    host.place (wave, { 0, 0, 25, 35 });
    EXPECT_EQ (nrltest::snapshot (wave).getPixelAt (20, 30).getAlpha(), 0) << "empty history paints nothing";

    // +1 alone: from (24, 34) up to (24, 1) and down to (1, 34).
    wave.history = { 1.0f };
    const auto image = nrltest::snapshot (wave);
    EXPECT_GT (image.getPixelAt (22, 30).getAlpha(), 0) << "under the diagonal, near the glow's centre";
    // At x 20 the diagonal runs at about y 6.7, so y 10 lies just under it.
    EXPECT_GT (image.getPixelAt (20, 10).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (5, 5).getAlpha(), 0) << "above the diagonal";
    EXPECT_EQ (image.getPixelAt (24, 20).getAlpha(), 0) << "the right column stays free";
}

// The fill's glow is centred on the right edge at the height of y(t) of
// the newest value, not of the trace's y(1 - t): +1 puts it at the bottom,
// -1 at the top. Its alpha falls from 0x4C linearly to 0 at twice the
// area's width.
TEST (LfoEditorWave, TheGlowSitsOnTheRightEdgeWhereTheNewestValueSaysAndFades)
{
    const struct
    {
        float newest;
        float glowY; // y(t) over the area from 1 to 34
    } cases[] = {
        { 1.0f, 34.0f },
        { -1.0f, 1.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.newest);
        nrltest::PenHost host (100, 100);
        LfoEditor::Wave wave;
        host.place (wave, { 0, 0, 25, 35 });
        // Older values at +1 keep the trace at the top, so the fill covers
        // almost the whole area.
        wave.history.assign (49, 1.0f);
        // The front is the newest value, so this moves the glow and leaves the 48 older points of
        // the trace alone.
        wave.history.front() = c.newest;
        const auto image = nrltest::snapshot (wave);
        const auto colour = nrl::Colours::get (&wave, nrl::Colours::Normal);

        // The first two pixels mirror each other about the area's middle, y 17.5, and swap
        // brightness between the cases; the third lies on that middle and expects the same alpha
        // in both.
        for (const auto& pixel : { juce::Point<int> (20, 3), juce::Point<int> (20, 31), juce::Point<int> (6, 17) })
        {
            // Measured from the pixel's centre. For +1 and pixel (20, 31) the offsets are 3.5 and
            // 2.5, the distance about 4.3, and the expected alpha 76 x (1 - 4.3 / 46), about 69.
            const auto distance = juce::Point<float> (24.0f, c.glowY).getDistanceFrom (pixel.toFloat() + juce::Point<float> (0.5f, 0.5f));
            const auto expected = (float) 0x4C * (1.0f - distance / 46.0f);
            const auto found = image.getPixelAt (pixel.x, pixel.y);
            EXPECT_NEAR ((float) found.getAlpha(), expected, 3.0f) << pixel.toString();
            // Colours are compared at full alpha with some tolerance, since a faint pixel's colour
            // comes back rounded.
            EXPECT_TRUE (nrltest::sameColour (found.withAlpha (1.0f), colour.withAlpha (1.0f), 8)) << pixel.toString();
        }
    }
}

TEST (LfoEditor, WritesASnapshotOfOneRow)
{
    RowFixture f (1, { 10, 10, 289, 35 });
    f.data.setParameter ("Enable_Lfo1", 1.0f);
    f.data.setParameter ("Frequency_Lfo1", 0.3f);
    // The trailing underscore keeps Frequency_Lfo1 itself out of the match, so its 0.3 stays.
    // Macro1's 0.7 is set after the loop, which would otherwise overwrite it with 0.5.
    for (const auto& id : f.data.getParameterIds())
        if (id.toString().startsWith ("Frequency_Lfo1_") || id.toString().startsWith ("Scale_Lfo1_"))
            f.data.setParameter (id, 0.5f);
    f.data.setParameter ("Frequency_Lfo1_Macro1", 0.7f);

    // 49 values fill the history to its limit.
    for (int i = 0; i < 49; ++i)
        f.publish (nrl::MonoModulatorId::Lfo1, std::sin ((float) i * 0.3f));

    // Lights the highlight without the pen, as the pixel checks below need it.
    f.data.getModulationsModel().setProperty ("Lfo1", true, nullptr);
    const auto image = f.host.createComponentSnapshot ({ 0, 0, 310, 55 }, true, 3.0f);
    nrltest::writeSnapshot (image, "LfoEditor");

    // At three times the size: the lit highlight (7, 7, 295, 41) in the
    // normal colour at alpha 0x26 over the background, nothing outside it,
    // and the switched-on toggle's filled dot centred in its square.
    const auto normal = nrl::Colours::get (&f.part (Toggle), nrl::Colours::Normal);
    // Takes unscaled host coordinates: (150.5, 8.5) reads pixel (451, 25), inside the highlight
    // but above the row, which starts at 10.
    const auto at = [&] (float x, float y) { return image.getPixelAt ((int) (3.0f * x), (int) (3.0f * y)); };
    // The cast selects the withAlpha overload that counts from 0 to 255; the float one takes 0 to
    // 1.
    EXPECT_TRUE (nrltest::sameColour (at (150.5f, 8.5f), nrl::Colours::TerminalBackground.overlaidWith (normal.withAlpha ((juce::uint8) 0x26))));
    EXPECT_TRUE (nrltest::sameColour (at (150.5f, 50.5f), nrl::Colours::TerminalBackground));
    EXPECT_TRUE (nrltest::sameColour (at (58.0f, 27.0f), normal)) << "the toggle's dot";
    EXPECT_TRUE (nrltest::sameColour (at (48.5f, 27.5f), nrl::Colours::TerminalBackground.overlaidWith (normal.withAlpha ((juce::uint8) 0x26))))
        << "beside the dot";
}

} // namespace
