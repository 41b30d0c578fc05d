#pragma once

#include "DropDownButton.h"

namespace nrl
{
/** The effect slot's type selector: a drop-down drawn as a tab with rounded
    top corners behind its text. */
class EffectSlotDropDownButton : public DropDownButton
{
public:
    EffectSlotDropDownButton (IComponentData& data, const juce::Identifier& id);
    ~EffectSlotDropDownButton() override;

    void internalPaint (juce::Graphics& g, const juce::String& text, juce::Colour colour) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EffectSlotDropDownButton)
};

} // namespace nrl
