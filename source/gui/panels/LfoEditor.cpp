#include "LfoEditor.h"

#include "ControlRow.h"
#include "gui/DrawingEconomy.h"
#include "gui/popups/ModulationsOverlay.h"
#include "gui/theme/Colours.h"
#include "gui/theme/KeptComponentImage.h"

namespace nrl
{
namespace
{
MonoModulatorId lfoOf (int n)
{
    if (n < 1 || n > 6)
        return MonoModulatorId::Lfo1;

    return static_cast<MonoModulatorId> (static_cast<int> (MonoModulatorId::Lfo1) + n - 1);
}
} // namespace

LfoEditor::Wave::Wave()
{
    setInterceptsMouseClicks (false, false);
}

LfoEditor::Wave::~Wave() = default;

void LfoEditor::Wave::paint (juce::Graphics& g)
{
    if (history.empty())
        return;

    // The local bounds less 1 pixel on every side.
    const auto right = 1.0f + (float) std::max (0, getWidth() - 2);
    const auto bottom = 1.0f + (float) std::max (0, getHeight() - 2);

    const auto proportion = [] (float v) { return juce::jlimit (0.0f, 1.0f, (v + 1.0f) / 2.0f); };
    const auto yOf = [bottom] (float u) { return 1.0f + u * (std::max (bottom, 1.0f) - 1.0f); };
    const auto step = (std::max (right, 1.0f) - 1.0f) / (float) history.size();

    // From the bottom-right corner leftwards into the past, +1 at the top.
    trace.clear();
    trace.startNewSubPath (right, bottom);
    auto x = right - 1.0f;

    for (const auto v : history)
    {
        trace.lineTo (x + 1.0f, yOf (1.0f - proportion (v)));
        x -= std::min (x, step);
    }

    trace.lineTo (x + 1.0f, bottom);

    // The glow sits at the mirrored height of the newest value.
    const auto yc = yOf (proportion (juce::jlimit (-1.0f, 1.0f, history.front())));
    const auto c = Colours::get (this, Colours::Normal);
    g.setGradientFill (juce::ColourGradient (c.withAlpha ((juce::uint8) 0x4c), right, yc, c.withAlpha ((juce::uint8) 0), 1.0f - (right - 1.0f), yc, true));
    g.fillPath (trace);
}

LfoEditor::LfoEditor (IComponentData& data, const LfoParameterIds& ids)
    : enableButton (data, ids.enable.toIdentifier()),
      shapeDropDown (data, ids.shape.toIdentifier()),
      syncTypeDropDown (data, ids.syncType.toIdentifier()),
      frequencySlider (data, ids.frequency),
      scaleSlider (data, ids.scale),
      mouseListener (data, ids.enable.toIdentifier(), true),
      modulatorId (lfoOf (ids.number)),
      state (data.getModulationsModel()),
      callbacks (data.getParameterModel()),
      frequencyListener (data, ids.frequency),
      tooltips (data)
{
    // The caption, the toggle and the trace stay as they are, so a disabled
    // LFO can be switched on again.
    callbacks.addCallback (
        ids.enable.toIdentifier(),
        [this] (juce::var value)
        {
            const auto enabled = (bool) value;

            for (auto* dropDown : { &shapeDropDown, &syncTypeDropDown })
            {
                dropDown->setEnabled (enabled);
                dropDown->repaint();
            }

            frequencySlider.setEnabled (enabled);
            scaleSlider.setEnabled (enabled);
        },
        true);

    const auto name = "L" + juce::String (ids.number);
    label.setText (name, juce::dontSendNotification);
    label.setJustificationType (juce::Justification::centred);

    // The wave beneath repaints on every tick, and the caption over it; the
    // theme sets the text colour in the look and feel, unannounced.
    if (drawsEconomically())
        label.setCachedComponentImage (new KeptComponentImage (label, [this] (std::vector<juce::int64>& state)
        {
            state.push_back ((juce::int64) label.findColour (juce::Label::textColourId).getARGB());
            state.push_back (label.isEnabled());
        }));

    for (auto* part : std::initializer_list<juce::Component*> { &emphasisArea, &label, &enableButton, &shapeDropDown, &syncTypeDropDown })
        part->addMouseListener (&mouseListener, true);

    frequencySlider.addMouseListener (&mouseListener);
    scaleSlider.addMouseListener (&mouseListener);

    state.onChange = [this]
    {
        emphasisArea.emphasized = state.mono[MonoModulators::indexOf (modulatorId)];
        emphasisArea.repaint();
    };

    ModulationsOverlay::setModulator (emphasisArea, modulatorId);

    frequencyListener.onChange = [this] { addToHistory(); };

    const auto base = "LFO " + juce::String (ids.number);
    tooltips.set (label, base);
    tooltips.set (enableButton, base + " Enable");
    tooltips.set (shapeDropDown, base + " Shape");
    tooltips.set (syncTypeDropDown, base + " Sync Type");
    tooltips.set (frequencySlider, base + " Frequency");
    tooltips.set (scaleSlider, base + " Output Scale");
}

LfoEditor::~LfoEditor()
{
    // The listener goes before the parts it is registered on.
    for (auto* part : std::initializer_list<juce::Component*> { &emphasisArea, &label, &enableButton, &shapeDropDown, &syncTypeDropDown })
        part->removeMouseListener (&mouseListener);

    frequencySlider.removeMouseListener (&mouseListener);
    scaleSlider.removeMouseListener (&mouseListener);
}

void LfoEditor::addToHistory()
{
    // Bounded by twice the wave's width, so inserting at the front stays cheap.
    if (const auto width = (std::size_t) std::max (wave.getWidth(), 0); width >= 1)
    {
        wave.history.insert (wave.history.begin(), frequencyListener.values[MonoModulators::indexOf (modulatorId)]);

        while (wave.history.size() >= 2 * width)
            wave.history.pop_back();
    }

    wave.repaint();
}

void LfoEditor::addTo (juce::Component* parent)
{
    for (auto* part : std::initializer_list<juce::Component*> { &emphasisArea, &wave, &label, &enableButton, &shapeDropDown, &syncTypeDropDown })
        parent->addAndMakeVisible (*part);

    frequencySlider.addTo (parent);
    scaleSlider.addTo (parent);
}

void LfoEditor::setBounds (kra::Layout layout)
{
    // 3 pixels past the cell on every side.
    emphasisArea.setBounds (layout.x - 3, layout.y - 3, std::max (0, layout.width + 6), std::max (0, layout.height + 6));

    // The caption lies over the trace.
    const ControlRow row (layout, ControlRow::Knobs::Squares);
    label.setBounds (row.lead);
    wave.setBounds (row.lead);
    enableButton.setBounds (row.toggle);
    frequencySlider.setBounds (row.leftKnob);
    scaleSlider.setBounds (row.rightKnob);

    // Too narrow a cell leaves the shape drop-down empty, not negative.
    auto middle = row.middle;
    const auto f = middle.getWidth();
    shapeDropDown.setBounds (middle.removeFromLeft (std::max (0, std::min (f, (f - 6) / 2))));
    middle.removeFromLeft (6);
    syncTypeDropDown.setBounds (middle);
}

} // namespace nrl
