#pragma once

#include "TerminalSlider.h"

namespace nrl
{
/** The knob of an effect parameter: a shaded dial with a pointer. */
class OtherDspSlider : public TerminalSlider
{
public:
    OtherDspSlider (IComponentData& data, const juce::Identifier& id);
    ~OtherDspSlider() override;

    void paintValue (juce::Graphics& g, float value) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OtherDspSlider)
};

} // namespace nrl
