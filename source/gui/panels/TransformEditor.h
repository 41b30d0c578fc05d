#pragma once

#include "dsp/spaces/TransformParameterIds.h"
#include "gui/IComponentData.h"
#include "gui/controls/Tooltips.h"
#include "gui/controls/buttons/IconButton.h"
#include "gui/controls/buttons/ToggleButton.h"
#include "gui/controls/menus/ClickMenu.h"
#include "gui/controls/menus/DropDownButton.h"
#include "gui/controls/sliders/ModulatedParameterSlider.h"

#include <kra_gui/kra_gui.h>

namespace nrl
{
/** One transform's row: an options button whose menu moves the transform
    up or down the chain or resets it, the on/off toggle, the type drop-down
    and the X and Y knobs, whose tooltips say what X and Y mean for the
    current type. Switching the transform off disables the drop-down and
    both knobs; type Rotate disables the Y knob, which it does not use. Not
    a component: the owner adds and places the parts. Message thread only. */
class TransformEditor
{
public:
    /** The options menu's items. */
    enum Option
    {
        MoveUp = 1,
        MoveDown = 2,
        Reset = 3
    };

    TransformEditor (IComponentData& data, const TransformParameterIds& ids);
    ~TransformEditor();

    /** Options button, toggle, drop-down, then each knob over its
        visualizer; later parts lie above earlier ones. */
    void addTo (juce::Component* parent);
    /** The row in one cell (289 x 35 in the main panel). */
    void setBounds (kra::Layout layout);

    /** What the options menu does with an item's number: exchanges every
        parameter of the transform, amounts included, with its neighbour's,
        or resets them; any other number does nothing. */
    static void applyOption (IComponentData& data, int space, int transform, int option);

private:
    IconButton optionsButton;
    ToggleButton enableButton;
    DropDownButton typeDropDown;
    ModulatedParameterSlider xSlider;
    ModulatedParameterSlider ySlider;
    kra::ValueTreeCallbacks callbacks;
    ClickMenu optionsMenu;
    Tooltips tooltips;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TransformEditor)
};

/** Exchanges the two parameters' values, each write its own host change
    gesture, both read before either is written; with withAmounts and a
    parameter that is no amount itself, also its ten modulation amounts with
    the other's. Identifiers that name no parameter are skipped. */
void swapParameters (IComponentData& data, const ParameterId& a, const ParameterId& b, bool withAmounts);
void swapParameters (IComponentData& data, const juce::Identifier& a, const juce::Identifier& b);

/** Sets the parameter to its default in a host change gesture; with
    withAmounts and a parameter that is no amount itself, also its ten
    modulation amounts (to no modulation). Missing ones are skipped. */
void resetParameter (IComponentData& data, const ParameterId& id, bool withAmounts);

} // namespace nrl
