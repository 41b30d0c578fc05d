/*
 * Links a macro knob to the shared modulations model in both directions: the mouse listener
 * reports hovering to it, and the state's change callback copies the macro's emphasis into the
 * area and repaints it.
 */
#include "MacroSlider.h"

#include "gui/popups/ModulationsOverlay.h"

namespace nrl
{
MacroSlider::MacroSlider (IComponentData& data, const juce::Identifier& id)
    : Slider (data, id),
      state (data.getModulationsModel())
{
}

MacroSlider::MacroSlider (IComponentData& data, const juce::Identifier& id, MonoModulatorId modulator)
    : MacroSlider (data, id)
{
    state.onChange = [this, index = MonoModulators::indexOf (modulator)]
    {
        area.emphasized = state.mono[index];
        area.repaint();
    };

    ModulationsOverlay::setModulator (area, modulator);
    addAndMakeVisible (area);
    // The area covers the whole knob and would otherwise take the mouse from it.
    area.setInterceptsMouseClicks (false, false);
    area.toBack();

    emphasis = std::make_unique<ModulationsModel::MouseListener> (data, modulator);
    addMouseListener (emphasis.get(), false);
}

MacroSlider::~MacroSlider()
{
    // Null for a knob built without a modulator. The listener is a member and dies before the
    // component base, so it is taken off first.
    if (emphasis != nullptr)
        removeMouseListener (emphasis.get());
}

void MacroSlider::resized()
{
    area.setBounds (getLocalBounds());
}

void MacroSlider::paintValue (juce::Graphics& g, float value)
{
    paintKnob (g, value, 0.2f);
}

} // namespace nrl
