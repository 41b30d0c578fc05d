#include "FilterEditor.h"

#include "dsp/IEffectProcessor.h"
#include "dsp/effects/FilterProcessor.h"
#include "gui/LayoutConversion.h"
#include "gui/panels/effects/EffectLayout.h"
#include "gui/panels/effects/TypeButtonGrid.h"

#include <NimbrelImages.h>

namespace nrl
{
juce::Identifier filterTypeId (int slot)
{
    return IEffectProcessor::CreateParameterId (FilterProcessor::Parameters::Name, FilterProcessor::Parameters::Type, slot).toIdentifier();
}

const juce::StringArray FilterEditor::TypeLabels { "Low Pass", "High Pass", "Band Pass", "Band Stop" };

FilterEditor::FilterEditor (IComponentData& data, int slot)
    : typeButtons { { ParameterSetterButton { data, filterTypeId (slot), 0, NimbrelImages::filter_lp_svg },
                      ParameterSetterButton { data, filterTypeId (slot), 1, NimbrelImages::filter_hp_svg },
                      ParameterSetterButton { data, filterTypeId (slot), 2, NimbrelImages::filter_bp_svg },
                      ParameterSetterButton { data, filterTypeId (slot), 3, NimbrelImages::filter_bs_svg } } },
      orderSelector (data, IEffectProcessor::CreateParameterId (FilterProcessor::Parameters::Name, FilterProcessor::Parameters::Order, slot).toIdentifier()),
      cutoffSlider (data, FilterProcessor::Parameters::Name, FilterProcessor::Parameters::Cutoff, slot, IEffectProcessor::EffectModClass),
      callbacks (data.getParameterModel()),
      tooltips (data)
{
    for (auto& button : typeButtons)
        addAndMakeVisible (button);

    addAndMakeVisible (typeLabel);
    addAndMakeVisible (orderSelector);
    cutoffSlider.addTo (this);

    for (std::size_t i = 0; i < typeButtons.size(); ++i)
        tooltips.set (typeButtons[i], TypeLabels[(int) i]);

    tooltips.set (cutoffSlider.slider, "Filter Cutoff");
    tooltips.set (orderSelector, "Filter Order");

    followTypeParameter (typeLabel, callbacks, filterTypeId (slot), TypeLabels);
}

FilterEditor::~FilterEditor() = default;

std::unique_ptr<FilterEditor> FilterEditor::Create (IComponentData& data, int slot)
{
    return std::make_unique<FilterEditor> (data, slot);
}

void FilterEditor::resized()
{
    const auto cells = EffectLayout::threeCells (EffectLayout::inset (getLocalBounds()));
    cutoffSlider.setBounds (toLayout (cells[0]));

    const auto grid = EffectLayout::typeGrid (cells[1], 2, true);
    typeLabel.setBounds (grid.label);

    for (std::size_t i = 0; i < typeButtons.size(); ++i)
        typeButtons[i].setBounds (grid.buttons[i]);

    // Two rows of a four-row grid, centred vertically.
    auto orderArea = cells[2];
    const auto height = 2 * ((orderArea.getHeight() - 18) / 4) + 6;
    orderSelector.setBounds (orderArea.withSizeKeepingCentre (orderArea.getWidth(), std::max (0, height)));
}

} // namespace nrl
