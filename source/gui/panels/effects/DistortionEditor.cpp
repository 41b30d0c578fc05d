/*
 * Edits one slot's distortion with two knobs and a grid of type buttons between them. Each button
 * sets the type parameter to its own index, and a callback on the same parameter updates the
 * caption, so the caption follows the parameter and not the click. The icons, captions and
 * tooltips are parallel lists in choice order.
 */
#include "DistortionEditor.h"

#include "dsp/IEffectProcessor.h"
#include "dsp/effects/DistortionParameterNames.h"
#include "gui/LayoutConversion.h"
#include "gui/panels/effects/EffectLayout.h"
#include "gui/panels/effects/TypeButtonGrid.h"

#include <NimbrelImages.h>

namespace nrl
{
// The buttons and the caption's callback both get their identifier here, so they refer to the same
// parameter.
juce::Identifier distortionTypeId (int slot)
{
    return IEffectProcessor::CreateParameterId (DistortionParameterNames::Name, DistortionParameterNames::Type, slot).toIdentifier();
}

// With six entries a normalised value of 0.4 gives 0.4 * 5 = 2, "Soft Clip". Adding or moving an
// entry changes this mapping, so the icons and tooltips must change with it.
const juce::StringArray DistortionEditor::TypeLabels { "Bitcrush", "Sample and Hold", "Soft Clip", "Hard Clip", "Sine", "Rectify" };

DistortionEditor::DistortionEditor (IComponentData& data, int slot)
    : typeButtons (makeTypeButtons (data, distortionTypeId (slot),
                                    { NimbrelImages::distortion_bitcrush_svg, NimbrelImages::distortion_sample_and_hold_svg,
                                      NimbrelImages::distortion_soft_clip_svg, NimbrelImages::distortion_hard_clip_svg,
                                      NimbrelImages::distortion_sine_svg, NimbrelImages::distortion_rectify_svg })),
      amountSlider (data, DistortionParameterNames::Name, DistortionParameterNames::Amount, slot, IEffectProcessor::EffectModClass),
      mixSlider (data, DistortionParameterNames::Name, DistortionParameterNames::Mix, slot, IEffectProcessor::EffectModClass),
      tooltips (data),
      callbacks (data.getParameterModel())
{
    addTypeButtons (*this, typeButtons, typeLabel);
    amountSlider.addTo (this);
    mixSlider.addTo (this);

    // "clip" in lower case, unlike the caption.
    setTypeTooltips (tooltips, typeButtons, { "Bitcrush", "Sample and Hold", "Soft clip", "Hard clip", "Sine", "Rectify" });
    tooltips.set (amountSlider.slider, "Distortion Amount");
    tooltips.set (mixSlider.slider, "Distortion Mix");

    // The callback keeps references to the label and the texts. TypeLabels is static, and
    // callbacks is declared after typeLabel, so it is destroyed before the label.
    followTypeParameter (typeLabel, callbacks, distortionTypeId (slot), TypeLabels);
}

DistortionEditor::~DistortionEditor() = default;

std::unique_ptr<DistortionEditor> DistortionEditor::Create (IComponentData& data, int slot)
{
    return std::make_unique<DistortionEditor> (data, slot);
}

void DistortionEditor::resized()
{
    const auto cells = EffectLayout::threeCells (EffectLayout::inset (getLocalBounds()));
    amountSlider.setBounds (toLayout (cells[0]));
    mixSlider.setBounds (toLayout (cells[2]));

    // Three rows of two places hold the six buttons, filled from the top of the middle cell.
    placeTypeButtons (EffectLayout::typeGrid (cells[1], 3, false), typeButtons, typeLabel);
}

} // namespace nrl
