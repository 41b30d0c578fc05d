/*
 * Builds the whole panel on fake data and checks its geometry, parameter bindings, colours,
 * default font, background noise and about popup. Section flags and the theme colour reach the
 * panel as UI model properties, and the panel answers by laying itself out or recolouring.
 * Children are addressed by their index through the Child enum, so adding or moving one in the
 * panel shifts the indices after it. Tests that need the pen place the panel in a PenHost, which
 * also receives the about popup.
 */
#include <gtest/gtest.h>

#include "gui/panels/NimbrelEditor.h"
#include "gui/popups/AboutPopup.h"
#include "gui/theme/Colours.h"
#include "kra/gui/GuiTestSupport.h"
#include "models/ui/UiModel.h"
#include "support/ControlBindings.h"
#include "support/FakeComponentData.h"
#include "support/PenHost.h"
#include "support/Snapshots.h"

#include <map>

namespace
{
using nrl::NimbrelEditor;
using nrl::UiModel;
using Rect = juce::Rectangle<int>;

/** A panel on the fake editor data, its sections shown as asked. */
struct Panel
{
    // The panel member already exists when the flags are set, so it learns of them as property
    // changes. The size comes last, and the layout for the final height then sees both flags.
    Panel (bool lfo, bool transform, int height)
    {
        auto ui = data.getUiModel();
        ui.setProperty (UiModel::LfoEditorExpanded, lfo, nullptr);
        ui.setProperty (UiModel::TransformEditorExpanded, transform, nullptr);
        panel.setSize (1000, height);
    }

    Rect child (int index) const { return panel.getChildComponent (index)->getBounds(); }

    // Declared before the panel, which is constructed from it and has to be destroyed first.
    nrltest::FakeComponentData data;
    NimbrelEditor panel { data };
};

// Children in the order the panel adds them.
enum Child
{
    Logo = 0,
    VoiceSlider = 1,
    VoiceLabel = 2,
    Bypass = 3,
    FirstMacroSlider = 4, // then its label, then the next macro's slider
    MixKnob = 12,
    MixLabel = 13,
    LfoToggle = 14,
    // Six rows of ten fill 15 to 74, which puts the transform toggle at 75.
    FirstLfoPart = 15, // each LFO row adds ten parts, its highlight first
    TransformToggle = 75,
    // An editor has 4 x 7 + 1 = 29 parts, so three of them fill 76 to 162.
    FirstSpacePart = 76, // each vector-space editor adds four rows of seven parts, then its shape drop-down
    // Three pairs of four fill 163 to 174.
    FirstPairPart = 163, // each visualizer pair adds its X bar, Y bar, initial and transformed views
    Tooltip = 175,
    FirstPresetButton = 176, // six
    EffectStrip = 182, // the last, above everything
};

TEST (NimbrelEditor, RowsFollowTheWindowHeight)
{
    // The strip holds the bottom 170 pixels and the tooltip takes what is left between the
    // visualizers and the strip, less a gap of 6 on both sides. Collapsing the LFO rows moves what
    // follows up by 2 x 35 + 6 = 76 while the window loses 82, so the tooltip shrinks from 30 to
    // 24. Collapsing the transforms moves the visualizers up by 175 while the window loses 181,
    // which costs the tooltip another 6.
    const struct
    {
        int height;
        bool lfo, transform;
        int lfoToggleY, lfoRowHeight, transformToggleY, editorsY, editorsHeight, pairsY;
        Rect tooltip;
        int stripY;
    } cases[] = {
        { 920, true, true, 113, 35, 236, 277, 175, 458, { 26, 714, 948, 30 }, 750 },
        { 739, true, false, 113, 35, 236, 277, 0, 283, { 26, 539, 948, 24 }, 569 },
        { 838, false, true, 113, 0, 160, 201, 175, 382, { 26, 638, 948, 24 }, 668 },
        { 657, false, false, 113, 0, 160, 201, 0, 207, { 26, 463, 948, 18 }, 487 },
    };
    // Margins of 26 and two gaps of 40 leave 868 of the 1000 pixels for three columns; the last
    // one takes the odd pixel.
    const int columnX[] = { 26, 355, 684 };
    const int columnWidth[] = { 289, 289, 290 };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.height);
        Panel p (c.lfo, c.transform, c.height);
        const auto areas = p.panel.getAreas();

        EXPECT_EQ (p.child (LfoToggle), Rect (6, c.lfoToggleY, 988, 35));
        EXPECT_EQ (p.child (TransformToggle), Rect (6, c.transformToggleY, 988, 35));
        EXPECT_EQ (p.child (Tooltip), c.tooltip);
        EXPECT_EQ (areas.tooltip, c.tooltip);
        EXPECT_EQ (areas.effectStrip, Rect (0, c.stripY, 1000, 170));
        EXPECT_EQ (p.child (EffectStrip), areas.effectStrip);

        for (std::size_t column = 0; column < 3; ++column)
        {
            SCOPED_TRACE (column);
            const auto x = columnX[column];
            const auto w = columnWidth[column];
            // Collapsed, both LFO rows sit at y 154 with no height.
            EXPECT_EQ (areas.lfoEditors[column], Rect (x, 154, w, c.lfoRowHeight));
            // Expanded, the second row starts at 154 + 35 + 6 = 195. Collapsed, the gap between
            // the rows goes as well.
            EXPECT_EQ (areas.lfoEditors[column + 3], Rect (x, c.lfo ? 195 : 154, w, c.lfoRowHeight));
            // Each row's highlight lies 3 pixels outside its cell.
            EXPECT_EQ (p.child (FirstLfoPart + 10 * (int) column), areas.lfoEditors[column].expanded (3));
            EXPECT_EQ (p.child (FirstLfoPart + 10 * (int) (column + 3)), areas.lfoEditors[column + 3].expanded (3));
            EXPECT_EQ (areas.vectorSpaceEditors[column], Rect (x, c.editorsY, w, c.editorsHeight));
            EXPECT_EQ (areas.visualizerPairs[column], Rect (x, c.pairsY, w, 250));
            // Each editor's first options button, each pair's transformed view.
            EXPECT_EQ (p.child (FirstSpacePart + 29 * (int) column), Rect (x, c.editorsY, 25, std::min (35, c.editorsHeight)));
            // The last of the pair's four children, centred in its column by whole-number
            // division: 39 / 2 gives 19 in the first two columns, 40 / 2 gives 20 in the third.
            EXPECT_EQ (p.child (FirstPairPart + 4 * (int) column + 3), Rect (x + (w - 250) / 2, c.pairsY, 250, 250));
        }

        // The header is the same at every height.
        EXPECT_EQ (p.child (Logo), Rect (6, 6, 500, 66));
        EXPECT_EQ (areas.presetSelector, Rect (6, 72, 500, 35));
        EXPECT_EQ (p.child (VoiceLabel), Rect (512, 6, 158, 35));
        EXPECT_EQ (p.child (VoiceSlider), Rect (512, 41, 158, 25));
        EXPECT_EQ (p.child (Bypass), Rect (512, 77, 70, 25));
        EXPECT_EQ (p.child (MixLabel), Rect (582, 79, 68, 20));
        EXPECT_EQ (p.child (MixKnob), Rect (650, 79, 20, 20));

        for (int macro = 0; macro < 4; ++macro)
        {
            SCOPED_TRACE (macro);
            // A macro is 75 wide with a gap of 6, so the fourth starts at 919 and ends at 994, 6
            // pixels from the right edge.
            const auto x = 676 + 81 * macro;
            EXPECT_EQ (p.child (FirstMacroSlider + 2 * macro), Rect (x, 6, 75, 66));
            EXPECT_EQ (p.child (FirstMacroSlider + 2 * macro + 1), Rect (x, 72, 75, 35));
        }
    }
}

// Every control of the panel works on its own parameter and on no other:
// the voice count, the bypass, the macros and the mix, each LFO row's and
// each transform row's controls, and each vector space's shape.
TEST (NimbrelEditor, EachControlWorksOnItsOwnParameter)
{
    Panel p (true, true, 920);
    nrltest::PenHost host { 1000, 920 };
    host.place (p.panel, { 0, 0, 1000, 920 });

    // Maps a child's index to the one parameter it may touch. The loops below bring the map to 88
    // entries.
    std::map<int, std::string> expected { { VoiceSlider, "VoiceCount" }, { Bypass, "Bypass" }, { MixKnob, "Mix" } };

    for (int macro = 0; macro < 4; ++macro)
        expected[FirstMacroSlider + 2 * macro] = "Macro_" + std::to_string (macro + 1);

    for (int lfo = 1; lfo <= 6; ++lfo)
    {
        // For LFO 2 the row starts at 25, so child 28 must work on Enable_Lfo2. Offsets 6 and 8
        // are the rails behind the knobs and have no entry.
        const auto row = FirstLfoPart + (lfo - 1) * 10;
        const auto modClass = "_Lfo" + std::to_string (lfo);
        expected[row + 3] = "Enable" + modClass;
        expected[row + 4] = "Shape" + modClass;
        expected[row + 5] = "SyncType" + modClass;
        expected[row + 7] = "Frequency" + modClass;
        expected[row + 9] = "Scale" + modClass;
    }

    for (int space = 1; space <= 3; ++space)
    {
        const auto editor = FirstSpacePart + (space - 1) * 29;

        for (int transform = 1; transform <= 4; ++transform)
        {
            // For space 2 and transform 3 the editor starts at 105 and the row at 119, so child
            // 120 must work on Enable_VectorSpace2Transform3.
            const auto row = editor + (transform - 1) * 7;
            const auto modClass = "_VectorSpace" + std::to_string (space) + "Transform" + std::to_string (transform);
            expected[row + 1] = "Enable" + modClass;
            expected[row + 2] = "Type" + modClass;
            expected[row + 4] = "X" + modClass;
            expected[row + 6] = "Y" + modClass;
        }

        // The drop-down follows the four rows of seven.
        expected[editor + 28] = "Shape_VectorSpace" + std::to_string (space);
    }

    // Every row switched on, every transform of a type with both knobs.
    const auto arrange = [&]
    {
        for (const auto& id : p.data.getParameterIds())
        {
            const auto text = id.toString();
            if (text.startsWith ("Enable_"))
                p.data.getParameter (id)->setValueNotifyingHost (1.0f);
            else if (text.startsWith ("Type_VectorSpace"))
                p.data.getParameter (id)->setValueNotifyingHost (1.0f / 7.0f);
        }
        p.data.tick();
    };

    std::set<int> operated;

    for (int i = 0; i < p.panel.getNumChildComponents(); ++i)
    {
        auto& control = *p.panel.getChildComponent (i);
        if (! nrltest::isParameterControl (control))
            continue;

        SCOPED_TRACE (i);
        // Repeated before each control, because operating the one before may have switched off a
        // row or changed its type, leaving later controls disabled.
        arrange();
        ASSERT_TRUE (control.isEnabled());
        // Created after arrange, so that the parameters set there do not count as touched by the
        // control.
        nrltest::ParameterTouches touches (p.data);
        nrltest::operate (host, control);
        // A menu left open by a drop-down must not get in the way of the next control.
        host.closeAllPopups();

        // A parameter control without an entry in the map is expected to touch nothing, so a new
        // control that works on a parameter fails here until it is added.
        const auto found = expected.find (i);
        EXPECT_EQ (touches.touched, (found == expected.end() ? std::set<std::string> {} : std::set<std::string> { found->second }));
        operated.insert (i);
    }

    // The other direction: an index whose child is not a parameter control was skipped above and
    // would go unnoticed without this.
    for (const auto& [index, id] : expected)
        EXPECT_TRUE (operated.count (index) > 0) << index << " " << id << " is no control";
}

TEST (NimbrelEditor, TheEffectStripIsTheTopmostChildInItsOwnColours)
{
    Panel p (false, false, 657);
    // JUCE paints later children over earlier ones, so the last index is the topmost.
    ASSERT_EQ (p.panel.getNumChildComponents(), EffectStrip + 1);
    auto* strip = dynamic_cast<nrl::ProcessorEditor*> (p.panel.getChildComponent (EffectStrip));
    ASSERT_NE (strip, nullptr);
    // Compares addresses: the strip has to use the panel's own effect look-and-feel object, not
    // merely one with equal colours.
    EXPECT_EQ (&strip->getLookAndFeel(), &p.panel.getEffectLookAndFeel());
    EXPECT_NE (&p.panel.getChildComponent (Tooltip)->getLookAndFeel(), &p.panel.getEffectLookAndFeel());
}

TEST (NimbrelEditor, TheVisualizersNameTheirSpaces)
{
    nrltest::FakeComponentData data;
    nrltest::PenHost host (1000, 920);
    // Set before the panel is built, so here the constructor has to pick up the flag itself.
    data.getUiModel().setProperty (UiModel::TransformEditorExpanded, true, nullptr);
    NimbrelEditor panel (data);
    host.place (panel, { 0, 0, 1000, 920 });

    for (int space = 0; space < 3; ++space)
    {
        SCOPED_TRACE (space);
        // Takes the pen to y 5, above the header's first row at 6, so that the tooltip read next
        // comes from entering this space's view.
        host.release (host, { 500, 5 });
        host.release (*panel.getChildComponent (FirstPairPart + 4 * space + 3), { 125, 125 });
        EXPECT_EQ (data.getUiModel().getProperty (UiModel::Tooltip).toString(), "Vector Space " + juce::String (space + 1) + " Visualizer");
    }
}

TEST (NimbrelEditor, LaysItselfOutWhenASectionFlagChanges)
{
    // The shell has not resized yet: the rows move within the old size.
    Panel p (true, false, 739);
    p.data.getUiModel().setProperty (UiModel::LfoEditorExpanded, false, nullptr);

    EXPECT_EQ (p.child (TransformToggle).getY(), 160);
    // Index 3 is the first cell of the second LFO row.
    EXPECT_EQ (p.panel.getAreas().lfoEditors[3], Rect (26, 154, 289, 0));

    p.data.getUiModel().setProperty (UiModel::TransformEditorExpanded, true, nullptr);
    // The editors get their full 175 pixels although the panel is still 739 high.
    EXPECT_EQ (p.panel.getAreas().vectorSpaceEditors[0].getHeight(), 175);
}

TEST (NimbrelEditor, ReadsTheThemeColourWithOrWithoutNumberSign)
{
    // The first two digits are the alpha and are kept as given, as 0x80 shows. In that text the x
    // is skipped and the leading 0 adds nothing to the value.
    const struct
    {
        const char* text;
        juce::uint32 argb;
    } cases[] = {
        { "ff425c7f", 0xff425c7f },
        { "#ff425c7f", 0xff425c7f },
        { "#FF425C7F", 0xff425c7f },
        { "ff 64-2b:36", 0xff642b36 }, // every other character is skipped
        { "0x80112233", 0x80112233 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.text);
        EXPECT_EQ (NimbrelEditor::parseThemeColour (c.text).getARGB(), c.argb);

        // The same through the UI model: both look-and-feels recolour and
        // the panel repaints at once.
        Panel p (false, false, 657);
        int repaints = 0;
        // Counting starts once the panel is built and sized, so the count reflects the colour
        // change.
        kra_gui_test::countRepaints (p.panel, repaints);
        p.data.getUiModel().setProperty (UiModel::ThemeColour, c.text, nullptr);
        EXPECT_GT (repaints, 0);

        // A plain look-and-feel given the same scheme and base colour serves as the reference for
        // the derived colours.
        juce::LookAndFeel_V4 expected;
        nrl::Colours::set (expected, nrl::Colours::EffectStrip, juce::Colour (c.argb));
        auto& effect = p.panel.getEffectLookAndFeel();

        for (const auto id : { nrl::Colours::Normal, nrl::Colours::Disabled, nrl::Colours::Hover, nrl::Colours::Background })
            EXPECT_EQ (effect.findColour (id), expected.findColour (id)) << id;

        // Reuses the reference and overwrites its colours, so the strip's comparison has to come
        // first.
        nrl::Colours::set (expected, nrl::Colours::Application, juce::Colour (c.argb));
        EXPECT_EQ (p.panel.getLookAndFeel().findColour (nrl::Colours::Normal), expected.findColour (nrl::Colours::Normal));
    }
}

TEST (NimbrelEditor, InstallsTheEmbeddedFontAsTheDefaultTypeface)
{
    // Every editor built before this test in the same process installed it
    // already: start from JUCE's own default.
    auto& lookAndFeel = juce::LookAndFeel::getDefaultLookAndFeel();
    // The default look-and-feel is shared by the whole process, so what is set here and by the
    // panel outlasts this test.
    lookAndFeel.setDefaultSansSerifTypeface (nullptr);
    // Without this check the final one could pass on a typeface installed earlier.
    ASSERT_FALSE (lookAndFeel.getTypefaceForFont (juce::Font (14.0f))->getName().containsIgnoreCase ("Inconsolata"));

    {
        // Lives just for this block, so the lookup below happens after its destruction.
        Panel p (false, false, 657);
    }

    // It stays after the panel has gone.
    const auto typeface = lookAndFeel.getTypefaceForFont (juce::Font (14.0f));
    EXPECT_TRUE (typeface->getName().containsIgnoreCase ("Inconsolata")) << typeface->getName();
}

TEST (NimbrelEditor, NoiseIsRebuiltOnlyWhenThePanelGrows)
{
    Panel p (false, false, 657);
    // The noise is read after a snapshot, which makes the panel paint.
    nrltest::snapshot (p.panel);
    // Copying a JUCE image shares its pixels, and comparing two images asks whether they share
    // them. The checks below therefore tell a rebuilt image from a kept one, whatever the pixels
    // hold.
    const auto first = p.panel.getNoise();
    ASSERT_EQ (first.getBounds(), Rect (0, 0, 1000, 657));

    p.panel.setSize (1000, 920);
    nrltest::snapshot (p.panel);
    const auto grown = p.panel.getNoise();
    EXPECT_EQ (grown.getBounds(), Rect (0, 0, 1000, 920));
    EXPECT_NE (grown, first);

    p.panel.setSize (1000, 739);
    nrltest::snapshot (p.panel);
    // 739 fits within the 920 rows already there, so the larger image stays in use.
    EXPECT_EQ (p.panel.getNoise(), grown);

    // White of every opacity, and the same in every panel, so pictures repeat.
    Panel again (false, false, 657);
    nrltest::snapshot (again.panel);
    int opaque = 0, clear = 0;

    for (int x = 0; x < 1000; ++x)
    {
        // Row 300 lies inside both images, which are 657 high.
        const auto pixel = first.getPixelAt (x, 300);
        ASSERT_EQ (again.panel.getNoise().getPixelAt (x, 300), pixel) << x;

        // A fully transparent pixel keeps no colour, so whiteness is checked on the others.
        if (pixel.getAlpha() > 0)
        {
            ASSERT_EQ (pixel.withAlpha (1.0f), juce::Colours::white) << x;
        }

        opaque += pixel.getAlpha() > 240 ? 1 : 0;
        clear += pixel.getAlpha() < 15 ? 1 : 0;
    }

    // With opacities spread evenly, 15 of the 256 levels fall in each group, or about 58 of 1000
    // pixels; 20 leaves ample room.
    EXPECT_GT (opaque, 20);
    EXPECT_GT (clear, 20);
}

TEST (NimbrelEditor, ALeftClickOnTheLogoOpensTheAboutPanelOnce)
{
    nrltest::FakeComponentData data;
    nrltest::PenHost host (1000, 657);
    NimbrelEditor panel (data);
    host.place (panel, { 0, 0, 1000, 657 });
    auto& logo = *panel.getChildComponent (Logo);
    // Counted after the panel is placed, so a higher number later means that a click added
    // something to the host.
    const auto children = host.getNumChildComponents();

    host.click (logo, juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier));
    // Handles pending messages before counting, so a popup opened with a delay would show up here
    // too.
    nrltest::PenHost::runMessageLoop();
    EXPECT_EQ (host.getNumChildComponents(), children) << "the right button opens nothing";

    host.click (logo, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier));
    nrltest::PenHost::runMessageLoop();
    ASSERT_GT (host.getNumChildComponents(), children);

    // The panel's size less 100 each way, centred over it.
    auto* about = host.getChildComponent (host.getNumChildComponents() - 1);
    EXPECT_EQ (about->getBounds(), juce::Rectangle<int> (50, 50, 900, 557));

    // Counts by type, so anything else the host may hold does not matter.
    const auto abouts = [&]
    {
        int count = 0;
        for (auto* child : host.getChildren())
            count += dynamic_cast<nrl::AboutPopup*> (child) != nullptr ? 1 : 0;
        return count;
    };
    ASSERT_EQ (abouts(), 1);

    // A second click never adds a panel: its press lands beside the open
    // one, which closes; the click after that opens a fresh one.
    host.click (logo, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier));
    nrltest::PenHost::runMessageLoop();
    EXPECT_EQ (abouts(), 0);

    host.click (logo, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier));
    nrltest::PenHost::runMessageLoop();
    EXPECT_EQ (abouts(), 1);
}

} // namespace
