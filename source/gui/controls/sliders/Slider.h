#pragma once

#include "gui/IComponentData.h"
#include "gui/controls/menus/ClickMenu.h"
#include "parameters/ParameterId.h"

#include <kra_gui/kra_gui.h>

namespace nrl
{
/** A rotary knob on one host parameter: drawn from the parameter's value in
    the parameter-values model, turned by dragging and the wheel, reset by a
    middle click, with a right-click menu of Reset, Copy, Paste and, for a
    modulatable parameter, Remove Modulations. Subclasses paint the value.
    A knob on an identifier without parameter draws nothing and edits
    nothing. Message thread only. */
class Slider : public kra::SliderVisualizerBase
{
public:
    /** The knob's travel: -0.8 pi to +0.8 pi over the normalised value,
        0 pointing up, clockwise positive. */
    static const juce::NormalisableRange<float> RadianRange;

    enum MenuItem
    {
        Reset = 1,
        Copy = 2,
        Paste = 3,
        RemoveModulations = 4
    };

    ~Slider() override;

    void internalPaint (juce::Graphics& g, juce::var value) override;

protected:
    Slider (IComponentData& data, const juce::Identifier& id);

    /** The shared knob look: a faint glowing disc, its outline and a pointer
        line whose end lies pointerFraction of the way down plus the
        disc's top once more. */
    void paintKnob (juce::Graphics& g, float value, float pointerFraction);

private:
    void onMenu (int item);

    ParameterId parsedId;
    IComponentData& data;
    juce::RangedAudioParameter* parameter = nullptr;
    kra::ParameterSliderListener<kra::RotaryParameterDragHandler<kra::DragDirection::RightOrUp>> dragArea;
    kra::MouseEventRepaint hoverRepaint { this };
    ClickMenu menu { this, ClickMenu::Type::RightButton };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Slider)
};

} // namespace nrl
