/*
 * Builds the main panel: it holds the header controls, LFO rows, transform editors and effect
 * strip, places them and paints the ground beneath them. The panel's geometry comes from layOut,
 * which turns a size and two expansion flags into rectangles; resized hands these to the parts,
 * and paint takes the strip's top edge from the same source. A change of either flag in the UI
 * model runs the layout again, and a theme change recolours two look-and-feels and repaints.
 */
#include "NimbrelEditor.h"

#include "dsp/modulation/MacroModulator.h"
#include "dsp/EffectChainParameters.h"
#include "gui/LayoutConversion.h"
#include "gui/popups/AboutPopup.h"
#include "gui/theme/Colours.h"
#include "models/ui/UiModel.h"
#include "parameters/VoiceParameters.h"

#include <NimbrelFonts.h>

namespace nrl
{
namespace
{
constexpr int Gap = 6;
constexpr int EffectStripHeight = 170;
constexpr juce::int64 NoiseSeed = 0x4e696d62;

/** The next `height` pixels of the area, `offset` pixels below its top,
    capped at what is left. */
juce::Rectangle<int> below (juce::Rectangle<int> area, int offset, int height)
{
    // The area is a copy, so the caller's rectangle stays whole. An offset of 5 and a height of 25
    // in a 35-pixel row leave 5 pixels free above and below.
    area.removeFromTop (offset);
    return area.removeFromTop (height);
}

/** Three columns over x 26 to width - 26 with 40-pixel gaps, the third
    taking what the integer divisions leave. */
std::array<juce::Rectangle<int>, 3> columns (juce::Rectangle<int> row)
{
    constexpr int ColumnGap = 40;
    auto span = row.reduced (26, 0);
    const auto spanWidth = span.getWidth();
    // A panel 1000 wide has a span of 948: the first column gets 868 / 3 = 289, the second 579 / 2
    // = 289 and the third the remaining 290. A span narrower than the two gaps would make the
    // quotients negative, hence the floor at 0.
    const auto first = std::max (0, (spanWidth - 2 * ColumnGap) / 3);
    const auto second = std::max (0, (spanWidth - first - 2 * ColumnGap) / 2);

    std::array<juce::Rectangle<int>, 3> cells;
    cells[0] = span.removeFromLeft (first);
    span.removeFromLeft (ColumnGap);
    cells[1] = span.removeFromLeft (second);
    span.removeFromLeft (ColumnGap);
    cells[2] = span;
    return cells;
}

} // namespace

// n counts from 1. The cast relies on the macros holding the values 0 to 3 of MonoModulatorId,
// macro 1 being 0.
NimbrelEditor::Macro::Macro (IComponentData& data, int n)
    : slider (data, MacroModulator::CreateId (n), (MonoModulatorId) (n - 1)),
      label (data, MacroModulator::CreateId (n))
{
}

NimbrelEditor::MixSlider::MixSlider (IComponentData& data)
    : slider (data, EffectChainParameters::Mix),
      label (data, EffectChainParameters::Mix)
{
}

// Works from its arguments alone and cuts pieces off one shrinking rectangle, so the order of the
// cuts is the layout. Nothing is capped from a height of 920 with both editors expanded, or 669
// with both collapsed.
NimbrelEditor::Areas NimbrelEditor::layOut (int width, int height, bool lfoEditorExpanded, bool transformEditorExpanded)
{
    Areas areas;
    juce::Rectangle<int> bounds (0, 0, std::max (width, 0), std::max (height, 0));

    bounds.removeFromTop (Gap);
    auto header = bounds.removeFromTop (101).reduced (Gap, 0);

    auto left = header.removeFromLeft (500);
    areas.logo = left.removeFromTop (66);
    areas.presetSelector = left.removeFromTop (35);

    auto right = header.removeFromRight (318);
    // Four columns of 75 and three gaps of 6 fill the 318 pixels exactly.
    const auto macroWidth = (318 - 3 * Gap) / 4;

    for (std::size_t i = 0; i < areas.macroKnobs.size(); ++i)
    {
        auto column = right.removeFromLeft (macroWidth);
        right.removeFromLeft (Gap);
        areas.macroKnobs[i] = column.removeFromTop (66);
        areas.macroLabels[i] = column.removeFromBottom (35);
    }

    auto middle = header.reduced (Gap, 0);
    areas.voiceCountLabel = middle.removeFromTop (35);
    areas.voiceCountSlider = middle.removeFromTop (25);
    auto controls = middle.removeFromBottom (35);
    // The button and the knob are cut off the two ends first, so the label gets what is left
    // between them: 68 pixels at a panel width of 1000.
    areas.bypass = below (controls.removeFromLeft (70), 5, 25);
    areas.mixKnob = below (controls.removeFromRight (20), 7, 20);
    areas.mixLabel = below (controls, 7, 20);

    // Taken before the rows, so the strip stays at the bottom edge and a panel that is too low
    // shortens the rows first.
    areas.effectStrip = bounds.removeFromBottom (EffectStripHeight);

    // What is left above the effect strip: rows from the top, each after a
    // gap that stays when the row collapses, and a last gap at the bottom.
    bounds.removeFromBottom (Gap);
    // Each call consumes part of bounds, so the calls below must stay in their order on screen.
    const auto row = [&bounds] (int rowHeight)
    {
        bounds.removeFromTop (Gap);
        return bounds.removeFromTop (rowHeight);
    };

    areas.lfoToggle = row (35).reduced (Gap, 0);

    // Two rows and their gap make 76 pixels. Collapsed, the cells keep their x and width but have
    // no height, so the editors vanish without being hidden.
    auto lfoRows = row (lfoEditorExpanded ? 2 * 35 + Gap : 0);
    const auto firstLfoRow = columns (lfoRows.removeFromTop (35));
    lfoRows.removeFromTop (Gap);
    const auto secondLfoRow = columns (lfoRows.removeFromTop (35));

    for (std::size_t i = 0; i < 3; ++i)
    {
        // The array fills row by row, which puts LFO 4 below LFO 1.
        areas.lfoEditors[i] = firstLfoRow[i];
        areas.lfoEditors[i + 3] = secondLfoRow[i];
    }

    areas.transformToggle = row (35).reduced (Gap, 0);
    areas.vectorSpaceEditors = columns (row (transformEditorExpanded ? 175 : 0));
    areas.visualizerPairs = columns (row (250));
    areas.tooltip = row (30).reduced (26, 0);

    return areas;
}

// Eight digits are read as alpha, red, green and blue, so "ff336699" is opaque; a text without
// hexadecimal digits gives 0, transparent black.
juce::Colour NimbrelEditor::parseThemeColour (const juce::String& text)
{
    // JUCE's hex reader takes exactly the hexadecimal digits in order.
    return juce::Colour ((juce::uint32) text.getHexValue32());
}

// The array elements are built in place from the braces. LfoEditor cannot be copied, so going
// through a named temporary would not compile.
NimbrelEditor::NimbrelEditor (IComponentData& data)
    : presetSelector (data),
      voiceCountSlider (data, VoiceParameters::VoiceCount),
      voiceCountLabel (data, VoiceParameters::VoiceCount),
      bypassButton (data, EffectChainParameters::BypassParameter),
      macros { { Macro { data, 1 }, Macro { data, 2 }, Macro { data, 3 }, Macro { data, 4 } } },
      mixSlider (data),
      lfoToggle (data.getUiModel(), UiModel::LfoEditorExpanded, "Monophonic Modulators"),
      lfoEditors { { LfoEditor { data, LfoParameterIds (1) },
                     LfoEditor { data, LfoParameterIds (2) },
                     LfoEditor { data, LfoParameterIds (3) },
                     LfoEditor { data, LfoParameterIds (4) },
                     LfoEditor { data, LfoParameterIds (5) },
                     LfoEditor { data, LfoParameterIds (6) } } },
      transformToggle (data.getUiModel(), UiModel::TransformEditorExpanded, "Transforms"),
      vectorSpaceEditors { { VectorSpaceEditor { data, 1 }, VectorSpaceEditor { data, 2 }, VectorSpaceEditor { data, 3 } } },
      vectorSpaceVisualizers { { VectorSpaceVisualizerPair { data, 1 }, VectorSpaceVisualizerPair { data, 2 }, VectorSpaceVisualizerPair { data, 3 } } },
      tooltips (data),
      tooltipDisplay (data),
      uiModelCallbacks (data.getUiModel()),
      processorEditor (data)
{
    // JUCE clears its typeface cache itself when the typeface changes.
    juce::LookAndFeel::getDefaultLookAndFeel().setDefaultSansSerifTypeface (
        juce::Typeface::createSystemTypefaceFor (NimbrelFonts::Inconsolata_ttf, (size_t) NimbrelFonts::Inconsolata_ttfSize));

    // The lambda keeps a reference to data, which therefore has to outlive the panel.
    logoClickListener.onClick = [this, &data] (const juce::ModifierKeys& mods) { AboutPopup::open (aboutPopup, *this, data, mods); };

    // The order of adding is the stacking order, later children lying above earlier ones; the
    // effect strip is added last.
    addAndMakeVisible (logoButton);
    addAndMakeVisible (voiceCountSlider);
    addAndMakeVisible (voiceCountLabel);
    addAndMakeVisible (bypassButton);

    for (auto& macro : macros)
    {
        addAndMakeVisible (macro.slider);
        addAndMakeVisible (macro.label);
    }

    addAndMakeVisible (mixSlider.slider);
    addAndMakeVisible (mixSlider.label);
    addAndMakeVisible (lfoToggle);

    for (auto& lfo : lfoEditors)
        lfo.addTo (this);

    addAndMakeVisible (transformToggle);

    for (auto& editor : vectorSpaceEditors)
        editor.addTo (this);

    for (auto& pair : vectorSpaceVisualizers)
        pair.addTo (this);

    tooltipDisplay.addTo (this);
    presetSelector.addTo (this);

    // The strip gets a look and feel of its own, so this colour can differ from the rest of the
    // panel. The front plate default holds until a theme colour is applied.
    Colours::set (effectLookAndFeel, Colours::EffectStrip, Colours::FrontPlateDefault);
    processorEditor.setLookAndFeel (&effectLookAndFeel);
    addAndMakeVisible (processorEditor);

    // The new value is ignored because the layout reads both toggles itself. The call is direct
    // since a flag can change while the panel's size does not.
    const auto layOutAgain = [this] (juce::var) { resized(); };
    uiModelCallbacks.addCallback (UiModel::LfoEditorExpanded, layOutAgain, false);
    uiModelCallbacks.addCallback (UiModel::TransformEditorExpanded, layOutAgain, false);
    uiModelCallbacks.addCallback (
        UiModel::ThemeColour, [this] (juce::var value) { applyThemeColour (value); }, true);

    tooltips.set (voiceCountSlider, "Voice Count");
    tooltips.set (bypassButton, "Bypass Entire Plugin");

    for (std::size_t i = 0; i < macros.size(); ++i)
        tooltips.set (macros[i].slider, "Macro " + juce::String (i + 1));

    tooltips.set (mixSlider.slider, "Global Mix");
    tooltips.set (transformToggle, "Expand Transform Editor");
    tooltips.set (lfoToggle, "Expand Lfo Editor");

    // The pairs are numbered from 1 in the text, and the tooltip is set on the transformed view of
    // each.
    for (std::size_t i = 0; i < vectorSpaceVisualizers.size(); ++i)
        tooltips.set (vectorSpaceVisualizers[i].getTransformedView(), "Vector Space " + juce::String (i + 1) + " Visualizer");
}

NimbrelEditor::~NimbrelEditor() = default;

// Shared by resized and paint, so the shadow is drawn at the edge where the strip is actually
// placed.
NimbrelEditor::Areas NimbrelEditor::getAreas() const
{
    // The flags come from the UI model rather than the shell, so the panel
    // lays itself out on a flag's change before the shell has resized it.
    return layOut (getWidth(), getHeight(), lfoToggle.isToggled(), transformToggle.isToggled());
}

// Each part is placed on every call, collapsed ones included, because empty bounds are what takes
// them off the panel.
void NimbrelEditor::resized()
{
    const auto areas = getAreas();

    logoButton.setBounds (areas.logo);
    voiceCountLabel.setBounds (areas.voiceCountLabel);
    voiceCountSlider.setBounds (areas.voiceCountSlider);
    bypassButton.setBounds (areas.bypass);
    mixSlider.slider.setBounds (areas.mixKnob);
    mixSlider.label.setBounds (areas.mixLabel);

    for (std::size_t i = 0; i < macros.size(); ++i)
    {
        macros[i].slider.setBounds (areas.macroKnobs[i]);
        macros[i].label.setBounds (areas.macroLabels[i]);
    }

    lfoToggle.setBounds (areas.lfoToggle);

    for (std::size_t i = 0; i < lfoEditors.size(); ++i)
        lfoEditors[i].setBounds (toLayout (areas.lfoEditors[i]));

    transformToggle.setBounds (areas.transformToggle);

    for (std::size_t i = 0; i < vectorSpaceEditors.size(); ++i)
    {
        vectorSpaceEditors[i].setBounds (toLayout (areas.vectorSpaceEditors[i]));
        vectorSpaceVisualizers[i].setBounds (toLayout (areas.visualizerPairs[i]));
    }

    presetSelector.setBounds (toLayout (areas.presetSelector));
    tooltipDisplay.setBounds (toLayout (areas.tooltip));
    processorEditor.setBounds (areas.effectStrip);
}

void NimbrelEditor::paint (juce::Graphics& g)
{
    const auto width = getWidth();
    const auto height = getHeight();

    // An empty panel has nothing to paint and must not reach the image creation below with a zero
    // size.
    if (width <= 0 || height <= 0)
        return;

    // The image is kept while it covers the panel in both directions: one of 1000 x 920 still
    // serves 1000 x 669, but a width of 1200 needs a new one.
    if (noise.isNull() || noise.getWidth() < width || noise.getHeight() < height)
    {
        // The image is left uncleared, as the loops below write each of its pixels.
        noise = juce::Image (juce::Image::ARGB, width, height, false);
        // A fixed seed, so every picture of the panel repeats; JUCE refuses
        // to reseed its shared generator.
        juce::Random random (NoiseSeed);
        const juce::Image::BitmapData pixels (noise, juce::Image::BitmapData::writeOnly);

        // The random numbers are used up row by row, so the pattern depends on the image's width
        // as well as on the seed.
        for (int y = 0; y < height; ++y)
        {
            for (int x = 0; x < width; ++x)
            {
                // White at this opacity, premultiplied.
                const auto alpha = (juce::uint8) juce::roundToInt (255.0f * random.nextFloat());
                *reinterpret_cast<juce::PixelARGB*> (pixels.getPixelPointer (x, y)) = juce::PixelARGB (alpha, alpha, alpha, alpha);
            }
        }
    }

    const auto stripTop = getAreas().effectStrip.getY();
    const auto background = Colours::get (this, Colours::Background);

    const auto keepsStillPictures = StaticLayer::keepsImageFor (g);
    // Starts the state afresh, dropping what the last paint left in it. This has to come before
    // the pairs are handed the state and before plate.draw receives it.
    plateState.assign ({ (juce::int64) background.getARGB(), stripTop });

    for (auto& pair : vectorSpaceVisualizers)
        pair.chooseStillPictures (keepsStillPictures, plateState);

    plate.draw (g, width, height, plateState, [&] (juce::Graphics& p)
    {
        // The ground's own state lists what its drawing uses besides the size and the noise, which
        // is only rebuilt when the size has changed. An input added to the drawing belongs in this
        // list too. The pairs' pictures stay outside, since the ground does not depend on them.
        ground.draw (p, width, height, { (juce::int64) background.getARGB(), stripTop }, [&] (juce::Graphics& q)
        {
            // The gradient ends at the strip's top edge, and so does the fill.
            q.setGradientFill (juce::ColourGradient::vertical (background, 0.0f, Colours::scaled (background, 0.7142857f), (float) stripTop));
            q.fillRect (0, 0, width, stripTop);

            // Laid over the gradient at low opacity, and across the full height. An image larger
            // than the panel shows only its top left part.
            q.setTiledImageFill (noise, 0, 0, 0.05f);
            q.fillRect (0, 0, width, height);

            // The effect strip's shadow, across its top edge.
            q.setGradientFill (juce::ColourGradient::vertical (juce::Colours::transparentBlack,
                                                               (float) (stripTop - 15),
                                                               juce::Colour (0x40000000),
                                                               (float) (stripTop + 15)));
            // At a height of 920 the edge is at 750 and the shadow runs from 735 to 765. The strip
            // is a child and paints later, so it can cover the lower half.
            q.fillRect (0, stripTop - 15, width, 30);
        });

        // Painted after the ground, which would otherwise cover the pictures.
        for (auto& pair : vectorSpaceVisualizers)
            pair.paintStillPictures (p);
    });
}

void NimbrelEditor::applyThemeColour (const juce::var& value)
{
    const auto colour = parseThemeColour (value.toString());
    // The strip's colour goes to its own look and feel, the application colour to the one the
    // panel currently uses, which other components may share. Both are set before the repaint that
    // shows them.
    Colours::set (effectLookAndFeel, Colours::EffectStrip, colour);
    Colours::set (getLookAndFeel(), Colours::Application, colour);
    repaint();
}

} // namespace nrl
