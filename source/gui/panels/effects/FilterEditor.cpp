/*
 * Edits one slot's filter: a cutoff knob, a two by two grid of type buttons and the order choices,
 * from left to right. The type buttons write the type parameter, and a callback on it keeps the
 * caption current. The constructor makes these links, and resized only places the parts.
 */
#include "FilterEditor.h"

#include "dsp/IEffectProcessor.h"
#include "dsp/effects/FilterParameterNames.h"
#include "gui/LayoutConversion.h"
#include "gui/panels/effects/EffectLayout.h"
#include "gui/panels/effects/TypeButtonGrid.h"

#include <NimbrelImages.h>

namespace nrl
{
// Used for both the buttons and the caption's callback, which must name the same parameter.
juce::Identifier filterTypeId (int slot)
{
    return IEffectProcessor::CreateParameterId (FilterParameterNames::Name, FilterParameterNames::Type, slot).toIdentifier();
}

// The order must match the icons passed to makeTypeButtons, as both are looked up by choice index.
// Of four texts, a normalised value of 1 gives index 3, "Band Stop". The same list also serves as
// the tooltips.
const juce::StringArray FilterEditor::TypeLabels { "Low Pass", "High Pass", "Band Pass", "Band Stop" };

FilterEditor::FilterEditor (IComponentData& data, int slot)
    : typeButtons (makeTypeButtons (data, filterTypeId (slot),
                                    { NimbrelImages::filter_lp_svg, NimbrelImages::filter_hp_svg, NimbrelImages::filter_bp_svg,
                                      NimbrelImages::filter_bs_svg })),
      orderSelector (data, IEffectProcessor::CreateParameterId (FilterParameterNames::Name, FilterParameterNames::Order, slot).toIdentifier()),
      cutoffSlider (data, FilterParameterNames::Name, FilterParameterNames::Cutoff, slot, IEffectProcessor::EffectModClass),
      callbacks (data.getParameterModel()),
      tooltips (data)
{
    addTypeButtons (*this, typeButtons, typeLabel);
    addAndMakeVisible (orderSelector);
    cutoffSlider.addTo (this);

    setTypeTooltips (tooltips, typeButtons, TypeLabels);
    tooltips.set (cutoffSlider.slider, "Filter Cutoff");
    tooltips.set (orderSelector, "Filter Order");

    // The label is declared before callbacks and so outlives it, which the reference held by the
    // callback needs.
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

    placeTypeButtons (EffectLayout::typeGrid (cells[1], 2, true), typeButtons, typeLabel);

    // Two rows of a four-row grid, centred vertically.
    auto orderArea = cells[2];
    // The 18 is three gaps of 6. A cell 138 high has quarter rows of 30, so the selector gets 2 *
    // 30 + 6 = 66. In a very low cell the sum turns negative, and the max below makes it zero.
    const auto height = 2 * ((orderArea.getHeight() - 18) / 4) + 6;
    orderSelector.setBounds (orderArea.withSizeKeepingCentre (orderArea.getWidth(), std::max (0, height)));
}

} // namespace nrl
