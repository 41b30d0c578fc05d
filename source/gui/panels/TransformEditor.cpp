#include "TransformEditor.h"

#include "ControlRow.h"
#include "ParameterWrites.h"
#include "parameters/ModulatorsImpl.h"

#include <NimbrelImages.h>

#include <cmath>

namespace nrl
{
namespace
{
/** Calls the function with each of the ten modulator names, in modulator
    order, when the amounts are asked for and the parameter is no amount
    itself. */
template <typename Function>
void forEachModulator (const ParameterId& id, bool withAmounts, Function&& function)
{
    if (! withAmounts || id.isAssignment())
        return;

    for (const auto& modulator : MonoModulators::IdNames)
        function (juce::String (modulator.name));
}

void collectSwap (IComponentData& data, const ParameterId& a, const ParameterId& b, bool withAmounts, ParameterWrites& writes)
{
    writes.exchange (data, a.toIdentifier(), b.toIdentifier());
    forEachModulator (a, withAmounts, [&] (const juce::String& modulator)
                      { writes.exchange (data, a.withModAssignment (modulator).toIdentifier(), b.withModAssignment (modulator).toIdentifier()); });
}

void collectReset (IComponentData& data, const ParameterId& id, bool withAmounts, ParameterWrites& writes)
{
    writes.reset (data, id.toIdentifier());
    forEachModulator (id, withAmounts, [&] (const juce::String& modulator) { writes.reset (data, id.withModAssignment (modulator).toIdentifier()); });
}

/** The type's index from its normalised value; -1 for one that names no
    type, which then changes only the Y knob. */
int typeIndexOf (const juce::var& value)
{
    const auto scaled = std::roundf ((float) (double) value * 7.0f);
    return std::isfinite (scaled) && scaled >= 0.0f && scaled <= 7.0f ? (int) scaled : -1;
}

struct AmountTooltips
{
    const char* x;
    const char* y;
};

/** What X and Y mean for each type; null leaves the tooltip empty. */
constexpr AmountTooltips amountTooltips[] = {
    { nullptr, nullptr },                       // None
    { " X Offset", " Y Offset" },               // Translate
    { " X Scale", " Y Scale" },                 // Scale
    { " Rotation", nullptr },                   // Rotate
    { " X Modulo Range", " Y Modulo Range" },   // Modulo
    { " Amplitude", " Phase Shift" },           // Cosine
    { " Amount", " Pre Rotation" },             // Swirl
    { " Warp", " Warp" },                       // Warp
};

constexpr int RotateIndex = 3;

} // namespace

TransformEditor::TransformEditor (IComponentData& data, const TransformParameterIds& ids)
    : optionsButton (NimbrelImages::arrow_right_svg),
      enableButton (data, ids.enable.toIdentifier()),
      typeDropDown (data, ids.type.toIdentifier()),
      xSlider (data, ids.x),
      ySlider (data, ids.y),
      callbacks (data.getParameterModel()),
      optionsMenu (&optionsButton, ClickMenu::Type::AnyButton),
      tooltips (data)
{
    // The options button and the toggle stay enabled, so a transform that
    // is off can be switched on, moved and reset.
    callbacks.addCallback (
        ids.enable.toIdentifier(),
        [this] (juce::var value)
        {
            const auto enabled = (bool) value;
            typeDropDown.setEnabled (enabled);
            typeDropDown.repaint();
            xSlider.setEnabled (enabled);
            ySlider.setEnabled (enabled);
        },
        true);

    if (ids.transform != 1)
        optionsMenu.addItem (MoveUp, "Move Up");
    if (ids.transform != 4)
        optionsMenu.addItem (MoveDown, "Move Down");
    optionsMenu.addItem (Reset, "Reset");

    optionsMenu.setPopupAlignment (kra::PopupAlignment::RightOf);
    optionsMenu.onSelection = [&data, space = ids.space, transform = ids.transform] (int option)
    { applyOption (data, space, transform, option); };

    const auto base = "Transform " + juce::String (ids.transform);
    tooltips.set (optionsButton, base + " Options");
    tooltips.set (enableButton, base + " Enable");
    tooltips.set (typeDropDown, base + " Type");

    // Runs after the enable callback and decides the Y knob on its own, so
    // right after construction the Y knob is enabled unless the type is
    // Rotate, whether the transform is on or not.
    callbacks.addCallback (
        ids.type.toIdentifier(),
        [this, base] (juce::var value)
        {
            const auto index = typeIndexOf (value);
            ySlider.setEnabled (index != RotateIndex);

            if (index < 0)
                return;

            const auto text = [&base] (const char* suffix) { return suffix != nullptr ? base + suffix : juce::String(); };
            tooltips.set (xSlider, text (amountTooltips[index].x));
            tooltips.set (ySlider, text (amountTooltips[index].y));
        },
        true);
}

TransformEditor::~TransformEditor() = default;

void TransformEditor::applyOption (IComponentData& data, int space, int transform, int option)
{
    const TransformParameterIds ids (space, transform);
    ParameterWrites writes;

    if (option == Reset)
    {
        collectReset (data, ids.enable, false, writes);
        collectReset (data, ids.type, false, writes);
        collectReset (data, ids.x, true, writes);
        collectReset (data, ids.y, true, writes);
    }
    else if (option == MoveUp || option == MoveDown)
    {
        // A neighbour past either end names no parameter and is skipped.
        const TransformParameterIds other (space, option == MoveUp ? transform - 1 : transform + 1);
        collectSwap (data, ids.enable, other.enable, false, writes);
        collectSwap (data, ids.type, other.type, false, writes);
        collectSwap (data, ids.x, other.x, true, writes);
        collectSwap (data, ids.y, other.y, true, writes);
    }

    writes.apply();
}

void TransformEditor::addTo (juce::Component* parent)
{
    parent->addAndMakeVisible (optionsButton);
    parent->addAndMakeVisible (enableButton);
    parent->addAndMakeVisible (typeDropDown);
    xSlider.addTo (parent);
    ySlider.addTo (parent);
}

void TransformEditor::setBounds (kra::Layout layout)
{
    const ControlRow row (layout, ControlRow::Knobs::FullHeight);
    optionsButton.setBounds (row.lead);
    enableButton.setBounds (row.toggle);
    typeDropDown.setBounds (row.middle);
    xSlider.setBounds (row.leftKnob);
    ySlider.setBounds (row.rightKnob);
}

void swapParameters (IComponentData& data, const ParameterId& a, const ParameterId& b, bool withAmounts)
{
    ParameterWrites writes;
    collectSwap (data, a, b, withAmounts, writes);
    writes.apply();
}

void swapParameters (IComponentData& data, const juce::Identifier& a, const juce::Identifier& b)
{
    ParameterWrites writes;
    writes.exchange (data, a, b);
    writes.apply();
}

void resetParameter (IComponentData& data, const ParameterId& id, bool withAmounts)
{
    ParameterWrites writes;
    collectReset (data, id, withAmounts, writes);
    writes.apply();
}

} // namespace nrl
