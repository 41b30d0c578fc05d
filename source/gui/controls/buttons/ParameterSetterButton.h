#pragma once

#include "gui/IComponentData.h"
#include "gui/theme/Icon.h"

namespace nrl
{
/** Sets a choice parameter to one of its choices on a left click, and is
    lit while the parameter has that choice. Without a parameter it draws
    nothing and edits nothing. Message thread only. */
class ParameterSetterButton : public juce::Component
{
public:
    /** index: the choice, from 0; svg: an embedded image. */
    ParameterSetterButton (IComponentData& data, const juce::Identifier& id, int index, const char* svg);
    ~ParameterSetterButton() override;

    void paint (juce::Graphics& g) override;

    bool isLit() const noexcept { return lit; }

private:
    juce::RangedAudioParameter* parameter = nullptr;
    kra::ChoiceSetListener setListener;
    kra::MouseEventRepaint hoverRepaint { this };
    kra::ValueTreeCallbacks callbacks;
    bool lit = false;
    Icon icon;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParameterSetterButton)
};

} // namespace nrl
