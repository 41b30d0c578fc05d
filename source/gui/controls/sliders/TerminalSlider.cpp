/*
 * Links a knob's hover emphasis to its modulation amounts: construction walks the parameter's
 * amount identifiers, finds the modulator behind each one and registers a tree callback that turns
 * that modulator's emphasis on or off.
 */
#include "TerminalSlider.h"

#include "models/parameters/ParameterModel.h"
#include "parameters/ModulatorsImpl.h"

namespace nrl
{
namespace
{
// Follows the amount of the first modulator of the family whose amount
// identifier it is.
template <typename Modulators>
void followAmount (kra::ValueTreeCallbacks& callbacks,
                   ModulationsModel::MouseListener& emphasis,
                   const ParameterId& base,
                   const juce::Identifier& amount)
{
    for (const auto& entry : Modulators::IdNames)
    {
        // The identifier is not taken apart; one is built per modulator and compared, so an amount
        // that matches nothing in this family passes through without a callback.
        if (ParameterId (base.name, base.modClass, entry.name).toIdentifier() != amount)
            continue;

        // A missing amount reads as 0, which is not neutral.
        callbacks.addCallback (
            amount,
            [&emphasis, id = entry.id] (juce::var value) { emphasis.setShouldEmphasize (id, (float) value != 0.5f); },
            true);
        return;
    }
}
} // namespace

TerminalSlider::TerminalSlider (IComponentData& data, const juce::Identifier& id)
    : Slider (data, id),
      callbacks (data.getParameterModel()),
      emphasis (data)
{
    addMouseListener (&emphasis, false);

    const auto base = ParameterId::fromString (id.toString());

    for (const auto& amount : ParameterModel (data, id).getModulatorAssignmentParameters())
    {
        followAmount<MonoModulators> (callbacks, emphasis, base, amount);
        followAmount<PolyModulators> (callbacks, emphasis, base, amount);
    }
}

TerminalSlider::~TerminalSlider()
{
    // The listener is a member and is destroyed before the Component base, which would otherwise
    // keep a pointer to it.
    removeMouseListener (&emphasis);
}

void TerminalSlider::paintValue (juce::Graphics& g, float value)
{
    paintKnob (g, value, 0.3f);
}

} // namespace nrl
