#include "DistortionEditor.h"

#include "dsp/IEffectProcessor.h"
#include "dsp/effects/DistortionProcessor.h"
#include "gui/LayoutConversion.h"
#include "gui/panels/effects/EffectLayout.h"
#include "gui/panels/effects/TypeButtonGrid.h"

#include <NimbrelImages.h>

namespace nrl
{
juce::Identifier distortionTypeId (int slot)
{
    return IEffectProcessor::CreateParameterId (DistortionProcessor::Parameters::Name, DistortionProcessor::Parameters::Type, slot).toIdentifier();
}

const juce::StringArray DistortionEditor::TypeLabels { "Bitcrush", "Sample and Hold", "Soft Clip", "Hard Clip", "Sine", "Rectify" };

DistortionEditor::DistortionEditor (IComponentData& data, int slot)
    : typeButtons { { ParameterSetterButton { data, distortionTypeId (slot), 0, NimbrelImages::distortion_bitcrush_svg },
                      ParameterSetterButton { data, distortionTypeId (slot), 1, NimbrelImages::distortion_sample_and_hold_svg },
                      ParameterSetterButton { data, distortionTypeId (slot), 2, NimbrelImages::distortion_soft_clip_svg },
                      ParameterSetterButton { data, distortionTypeId (slot), 3, NimbrelImages::distortion_hard_clip_svg },
                      ParameterSetterButton { data, distortionTypeId (slot), 4, NimbrelImages::distortion_sine_svg },
                      ParameterSetterButton { data, distortionTypeId (slot), 5, NimbrelImages::distortion_rectify_svg } } },
      amountSlider (data, DistortionProcessor::Parameters::Name, DistortionProcessor::Parameters::Amount, slot, IEffectProcessor::EffectModClass),
      mixSlider (data, DistortionProcessor::Parameters::Name, DistortionProcessor::Parameters::Mix, slot, IEffectProcessor::EffectModClass),
      tooltips (data),
      callbacks (data.getParameterModel())
{
    for (auto& button : typeButtons)
        addAndMakeVisible (button);

    addAndMakeVisible (typeLabel);
    amountSlider.addTo (this);
    mixSlider.addTo (this);

    const char* const tips[] = { "Bitcrush", "Sample and Hold", "Soft clip", "Hard clip", "Sine", "Rectify" };

    for (std::size_t i = 0; i < typeButtons.size(); ++i)
        tooltips.set (typeButtons[i], tips[i]);

    tooltips.set (amountSlider.slider, "Distortion Amount");
    tooltips.set (mixSlider.slider, "Distortion Mix");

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

    const auto grid = EffectLayout::typeGrid (cells[1], 3, false);
    typeLabel.setBounds (grid.label);

    for (std::size_t i = 0; i < typeButtons.size(); ++i)
        typeButtons[i].setBounds (grid.buttons[i]);
}

} // namespace nrl
