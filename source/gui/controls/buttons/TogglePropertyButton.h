#pragma once

#include "gui/theme/Icon.h"

namespace nrl
{
/** An expand header: an arrow, a title and a rule; a left click flips a
    bool property of a value tree. */
class TogglePropertyButton : public juce::Component
{
public:
    TogglePropertyButton (juce::ValueTree tree, const juce::Identifier& property, const juce::String& text);
    ~TogglePropertyButton() override;

    void paint (juce::Graphics& g) override;

    bool isToggled() const;

private:
    juce::ValueTree tree;
    juce::Identifier property;
    juce::String text;
    kra::MouseClickListener clickListener { this };
    kra::MouseEventRepaint hoverRepaint { this };
    Icon collapsedIcon;
    Icon expandedIcon;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TogglePropertyButton)
};

} // namespace nrl
