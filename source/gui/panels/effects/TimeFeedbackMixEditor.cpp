/*
 * Builds, labels and places three knobs for whichever processor the derived editor names; the
 * derived classes add no layout of their own.
 */
#include "TimeFeedbackMixEditor.h"

#include "dsp/IEffectProcessor.h"
#include "gui/LayoutConversion.h"
#include "gui/panels/effects/EffectLayout.h"

namespace nrl
{
// Names holds references and may be a temporary, so it is read here and not kept.
TimeFeedbackMixEditor::TimeFeedbackMixEditor (IComponentData& data, int slot, const Names& names)
    : timeSlider (data, names.processor, names.time, slot, IEffectProcessor::EffectModClass),
      feedbackSlider (data, names.processor, names.feedback, slot, IEffectProcessor::EffectModClass),
      mixSlider (data, names.processor, names.mix, slot, IEffectProcessor::EffectModClass),
      tooltips (data)
{
    timeSlider.addTo (this);
    feedbackSlider.addTo (this);
    mixSlider.addTo (this);

    // The time knob's tooltip says "Offset": with the prefix "Delay" it reads "Delay Offset".
    tooltips.set (timeSlider.slider, names.tooltipPrefix + " Offset");
    tooltips.set (feedbackSlider.slider, names.tooltipPrefix + " Feedback");
    tooltips.set (mixSlider.slider, names.tooltipPrefix + " Mix");
}

TimeFeedbackMixEditor::~TimeFeedbackMixEditor() = default;

void TimeFeedbackMixEditor::resized()
{
    // The third cell takes the pixels left over by the divisions, so the mix knob's cell can be
    // slightly wider.
    const auto cells = EffectLayout::threeCells (EffectLayout::inset (getLocalBounds()));
    timeSlider.setBounds (toLayout (cells[0]));
    feedbackSlider.setBounds (toLayout (cells[1]));
    mixSlider.setBounds (toLayout (cells[2]));
}

} // namespace nrl
