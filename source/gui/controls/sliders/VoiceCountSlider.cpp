/*
 * Shows a count as a grid of dots and edits it by click or wheel. Painting and hit testing share
 * getCellBounds, so a dot reacts over the same cell it is drawn in, and each edit is wrapped in a
 * gesture of its own.
 */
#include "VoiceCountSlider.h"

#include "gui/theme/Colours.h"
#include "parameters/VoiceParameters.h"

namespace nrl
{
VoiceCountSlider::VoiceCountSlider (IComponentData& data, const juce::Identifier& id)
    : kra::SliderVisualizerBase (data.getParameterModel(), id),
      parameter (data.getParameter (id)),
      handler (parameter)
{
}

VoiceCountSlider::~VoiceCountSlider() = default;

int VoiceCountSlider::getNumCells() const
{
    // Taking the larger bound gives the same count whichever way round the range is written.
    const auto& range = VoiceParameters::VoiceCountNormalisableRange;
    return (int) std::max (range.end, range.start);
}

juce::Rectangle<float> VoiceCountSlider::getCellBounds (int cell) const
{
    const auto w = (float) getWidth() / 8.0f;
    const auto h = (float) getHeight() / 2.0f;
    // Cell 9 lies in column 1 of row 1: in an 80 x 50 control it is 10 x 25 at (10, 25).
    return { (float) (cell % 8) * w, (float) (cell / 8) * h, w, h };
}

int VoiceCountSlider::findCell (juce::Point<float> p) const
{
    for (int i = 0; i < getNumCells(); ++i)
        if (getCellBounds (i).contains (p))
            return i;

    return -1;
}

void VoiceCountSlider::mouseMove (const juce::MouseEvent& e)
{
    if (const auto cell = findCell (e.position); cell >= 0)
    {
        hoveredCell = cell;
        repaint();
    }
}

void VoiceCountSlider::mouseExit (const juce::MouseEvent&)
{
    hoveredCell = -1;
    repaint();
}

void VoiceCountSlider::mouseDown (const juce::MouseEvent& e)
{
    if (const auto cell = findCell (e.position); cell >= 0)
    {
        handler.gestureBegin();
        // Cells count from 0 and voices from 1, so a click cannot ask for zero voices.
        handler.gestureSetRangedValue ((float) (cell + 1));
        handler.gestureEnd();
    }
}

void VoiceCountSlider::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    // A wheel event without vertical movement steps down, too.
    handler.gestureBegin();
    kra::ChoiceParameterGesture (handler).affectChoice (wheel.deltaY > 0.0f ? 1 : -1, false);
    handler.gestureEnd();
}

void VoiceCountSlider::paintValue (juce::Graphics& g, float value)
{
    if (parameter == nullptr)
        return;

    // A damaged value never lights more than the 16 cells.
    const auto count = VoiceParameters::voiceCountFromNormalised (value);
    const auto c = Colours::getTextColour (this);

    for (int i = 0; i < getNumCells(); ++i)
    {
        // With a count of 4 and the mouse on cell 6, cells 0 to 3 are lit, 4 to 6 take alpha 0x4c
        // and the rest 0x26; a hoveredCell of -1 half-lights none.
        g.setColour (i < count ? c : c.withAlpha ((juce::uint8) (i <= hoveredCell ? 0x4c : 0x26)));
        g.fillEllipse (juce::Rectangle<float> (10.0f, 10.0f).withCentre (getCellBounds (i).getCentre()));
    }
}

} // namespace nrl
