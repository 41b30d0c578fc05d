#pragma once

#include "gui/IComponentData.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <map>

namespace nrl
{
class ModulatedParameterSlider;

/** Writes the help text of the registered component under the mouse into
    the UI model's Tooltip property, and clears it when the mouse leaves.
    Must be destroyed before the components registered with it (declare it
    after them); it unregisters itself from each. Message thread only. */
class Tooltips : public juce::MouseListener
{
public:
    explicit Tooltips (IComponentData& data);
    ~Tooltips() override;

    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;

    /** Registers the component alone, not its children, and stores or
        replaces its text. */
    void set (juce::Component& component, juce::String text);
    /** The same for the slider's knob. */
    void set (ModulatedParameterSlider& slider, juce::String text);

private:
    juce::ValueTree uiTree;
    std::map<juce::Component*, juce::String> texts;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Tooltips)
};

} // namespace nrl
