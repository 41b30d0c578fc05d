/*
 * Maps registered components to their texts and listens to the mouse on each. Entering one writes
 * its text to the shared UI tree and leaving writes an empty string, both without undo.
 */
#include "Tooltips.h"

#include "gui/controls/sliders/ModulatedParameterSlider.h"
#include "models/ui/UiModel.h"

namespace nrl
{
Tooltips::Tooltips (IComponentData& data)
    : uiTree (data.getUiModel())
{
}

Tooltips::~Tooltips()
{
    // Reaches through the raw pointers used as map keys, so the components must still exist here.
    for (auto& [component, text] : texts)
        component->removeMouseListener (this);

    texts.clear();
}

void Tooltips::mouseEnter (const juce::MouseEvent& event)
{
    if (const auto found = texts.find (event.eventComponent); found != texts.end())
        uiTree.setProperty (UiModel::Tooltip, found->second, nullptr);
}

void Tooltips::mouseExit (const juce::MouseEvent&)
{
    uiTree.setProperty (UiModel::Tooltip, juce::String(), nullptr);
}

void Tooltips::set (juce::Component& component, juce::String text)
{
    // JUCE keeps a listener once however often it is added.
    component.addMouseListener (this, false);
    texts[&component] = std::move (text);
}

void Tooltips::set (ModulatedParameterSlider& slider, juce::String text)
{
    // A slider without a knob registers nothing, and its text is dropped.
    if (auto* knob = slider.getSlider())
        set (*knob, std::move (text));
}

} // namespace nrl
