/*
 * Shows one slot's pan and gain knobs: the constructor binds each to its parameter and adds it to
 * the editor, and resized places the two side by side.
 */
#include "BalanceEditor.h"

#include "dsp/IEffectProcessor.h"
#include "dsp/effects/BalanceParameterNames.h"
#include "gui/LayoutConversion.h"
#include "gui/panels/effects/EffectLayout.h"

namespace nrl
{
BalanceEditor::BalanceEditor (IComponentData& data, int slot)
    : panSlider (data, BalanceParameterNames::Name, BalanceParameterNames::Pan, slot, IEffectProcessor::EffectModClass),
      gainSlider (data, BalanceParameterNames::Name, BalanceParameterNames::Gain, slot, IEffectProcessor::EffectModClass),
      tooltips (data)
{
    panSlider.addTo (this);
    gainSlider.addTo (this);
    tooltips.set (panSlider.slider, "Panning");
    tooltips.set (gainSlider.slider, "Gain");
}

BalanceEditor::~BalanceEditor() = default;

std::unique_ptr<BalanceEditor> BalanceEditor::Create (IComponentData& data, int slot)
{
    return std::make_unique<BalanceEditor> (data, slot);
}

void BalanceEditor::resized()
{
    // At a width of 312 the inset leaves 300, and both cells are 96 wide, at x 57 and 159.
    const auto cells = EffectLayout::centredPair (EffectLayout::inset (getLocalBounds()));
    panSlider.setBounds (toLayout (cells[0]));
    gainSlider.setBounds (toLayout (cells[1]));
}

} // namespace nrl
