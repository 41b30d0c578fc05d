/*
 * Draws a modulation amount as a pie and passes hovering on to the modulations model through a
 * mouse listener that is attached for the knob's lifetime.
 */
#include "ModulationSlider.h"

#include "gui/theme/Colours.h"

namespace nrl
{
ModulationSlider::ModulationSlider (IComponentData& data, const juce::Identifier& id)
    : Slider (data, id),
      emphasis (data, id, false)
{
    addMouseListener (&emphasis, false);
}

ModulationSlider::~ModulationSlider()
{
    removeMouseListener (&emphasis);
}

void ModulationSlider::paintValue (juce::Graphics& g, float value)
{
    // The largest centred square, less one pixel on each side for the outline: 30 x 20 gives a
    // circle of 18 at 6, 1.
    const auto s = std::min (getWidth(), getHeight());
    const auto d = (float) std::max (s - 2, 0);
    const juce::Rectangle<float> r ((float) ((getWidth() - s) / 2 + 1), (float) ((getHeight() - s) / 2 + 1), d, d);

    const juce::NormalisableRange<float> angles (-juce::MathConstants<float>::pi, juce::MathConstants<float>::pi);
    // Zero amount lies at 0.5 and gives angle 0. 0.75 gives a quarter to the right, 0.25 a quarter
    // to the left, and 1 the whole right half.
    const auto a = angles.convertFrom0to1 (value);

    // addPieSegment appends, so the last paint's pie has to go first.
    pie.clear();
    pie.addPieSegment (r, std::min (0.0f, a), std::max (0.0f, a), 0.0f);

    g.setColour (Colours::get (this, Colours::Background));
    g.fillEllipse (r);
    g.setColour (Colours::get (this, Colours::Normal));
    g.fillPath (pie);
    g.drawEllipse (r, 1.0f);
}

} // namespace nrl
