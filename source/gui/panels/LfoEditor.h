#pragma once

#include "dsp/modulation/LfoParameterIds.h"
#include "gui/IComponentData.h"
#include "gui/controls/EmphasisArea.h"
#include "gui/controls/Tooltips.h"
#include "gui/controls/buttons/ToggleButton.h"
#include "gui/controls/menus/DropDownButton.h"
#include "gui/controls/sliders/ModulatedParameterSlider.h"
#include "models/modulation/ModulationsModel.h"
#include "models/modulation/MonoModulatorsModel.h"

#include <kra_gui/kra_gui.h>

#include <vector>

namespace nrl
{
/** One LFO's row: a live trace of its output captioned "L" and its number,
    the on/off toggle, the shape and sync-type drop-downs and the frequency
    and scale knobs, on a highlight that lights up while the LFO is
    emphasized. Hovering any of its controls emphasizes the LFO. Switching
    the LFO off disables all but the caption, toggle and trace. Not a
    component: the owner adds and places the parts. Message thread only. */
class LfoEditor
{
public:
    /** The LFO's output over time, newest at the right edge, about two
        values per pixel. Lets clicks through to what lies below. */
    class Wave : public juce::Component
    {
    public:
        Wave();
        ~Wave() override;

        void paint (juce::Graphics& g) override;

        /** -1 to +1, newest first. */
        std::vector<float> history;

    private:
        /** Kept, so that its storage is reused from paint to paint. */
        juce::Path trace;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Wave)
    };

    LfoEditor (IComponentData& data, const LfoParameterIds& ids);
    ~LfoEditor();

    /** Highlight, trace, caption, toggle, drop-downs, then each knob over
        its visualizer; later parts lie above earlier ones. */
    void addTo (juce::Component* parent);
    /** The row in one cell (289 x 35 in the main panel); the highlight
        reaches 3 pixels past it on every side. */
    void setBounds (kra::Layout layout);

private:
    void addToHistory();

    juce::Label label;
    ToggleButton enableButton;
    DropDownButton shapeDropDown;
    DropDownButton syncTypeDropDown;
    ModulatedParameterSlider frequencySlider;
    ModulatedParameterSlider scaleSlider;
    Wave wave;
    EmphasisArea emphasisArea;
    ModulationsModel::MouseListener mouseListener;
    MonoModulatorId modulatorId = MonoModulatorId::Lfo1;
    ModulationsModel::State state;
    kra::ValueTreeCallbacks callbacks;
    MonoModulatorsModel::Listener frequencyListener;
    Tooltips tooltips;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LfoEditor)
};

} // namespace nrl
