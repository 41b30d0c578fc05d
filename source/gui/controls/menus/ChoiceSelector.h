#pragma once

#include "gui/IComponentData.h"

#include <kra_gui/kra_gui.h>

namespace nrl
{
/** Every choice of a choice parameter as a column of buttons laid out in
    place; the selected one is filled, the one under the mouse lightly.
    Message thread only. */
class ChoiceSelector : public kra::ChoiceSelector
{
public:
    ChoiceSelector (IComponentData& data, const juce::Identifier& id);
    ~ChoiceSelector() override;

    void paintBackground (juce::Graphics& g, juce::Rectangle<float> area) override;
    void paintSelectorButton (juce::Graphics& g,
                              juce::Rectangle<float> area,
                              const juce::String& text,
                              bool isMouseOver,
                              bool isSelected) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChoiceSelector)
};

} // namespace nrl
