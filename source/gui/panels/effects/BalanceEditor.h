#pragma once

#include "gui/IComponentData.h"
#include "gui/controls/Tooltips.h"
#include "gui/controls/sliders/DspSlider.h"

#include <memory>

namespace nrl
{
/** The pan and gain knobs of one effect slot, centred. Message thread only. */
class BalanceEditor : public juce::Component
{
public:
    BalanceEditor (IComponentData& data, int slot);
    ~BalanceEditor() override;

    void resized() override;

    static std::unique_ptr<BalanceEditor> Create (IComponentData& data, int slot);

    DspSlider panSlider;
    DspSlider gainSlider;

private:
    Tooltips tooltips;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BalanceEditor)
};

} // namespace nrl
