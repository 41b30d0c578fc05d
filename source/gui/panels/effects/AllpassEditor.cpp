/*
 * Shows one slot's allpass cutoff knob and order choices: the constructor binds both to the slot's
 * parameters, and resized places them in a centred pair of cells.
 */
#include "AllpassEditor.h"

#include "dsp/IEffectProcessor.h"
#include "dsp/effects/AllpassParameterNames.h"
#include "gui/LayoutConversion.h"
#include "gui/panels/effects/EffectLayout.h"

namespace nrl
{
AllpassEditor::AllpassEditor (IComponentData& data, int slot)
    : orderSelector (data, IEffectProcessor::CreateParameterId (AllpassParameterNames::Name, AllpassParameterNames::Order, slot).toIdentifier()),
      cutoffSlider (data, AllpassParameterNames::Name, AllpassParameterNames::Cutoff, slot, IEffectProcessor::EffectModClass),
      tooltips (data)
{
    addAndMakeVisible (orderSelector);
    cutoffSlider.addTo (this);
    tooltips.set (cutoffSlider.slider, "Allpass Cutoff");
    tooltips.set (orderSelector, "Allpass Order");
}

// The tooltips member is declared last and so destroyed first, while both controls still exist.
AllpassEditor::~AllpassEditor() = default;

std::unique_ptr<AllpassEditor> AllpassEditor::Create (IComponentData& data, int slot)
{
    return std::make_unique<AllpassEditor> (data, slot);
}

void AllpassEditor::resized()
{
    const auto cells = EffectLayout::centredPair (EffectLayout::inset (getLocalBounds()));
    // The knob takes a kra::Layout, hence toLayout, while the selector takes the JUCE rectangle as
    // it is.
    cutoffSlider.setBounds (toLayout (cells[0]));
    orderSelector.setBounds (cells[1]);
}

} // namespace nrl
