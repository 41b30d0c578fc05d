#pragma once

#include "gui/IComponentData.h"

#include <kra_gui/kra_gui.h>

namespace nrl
{
/** The strip that shows the UI model's Tooltip: a new text shows at once,
    and the last one stays until 5 s after the text went empty, so moving
    from one control to the next never flickers. Message thread only. */
class TooltipComponent : public juce::Timer
{
public:
    static constexpr int ClearDelayMs = 5000;

    explicit TooltipComponent (IComponentData& data);
    ~TooltipComponent() override;

    void timerCallback() override;

    void addTo (juce::Component* parent);
    void setBounds (kra::Layout layout);

    const juce::Label& getLabel() const noexcept { return label; }

private:
    juce::Label label;
    kra::ValueTreeCallbacks callbacks;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TooltipComponent)
};

} // namespace nrl
