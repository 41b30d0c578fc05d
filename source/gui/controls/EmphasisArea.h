#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace nrl
{
/** A rounded highlight behind the controls of one modulator, shown while
    the modulator is emphasized. The owner sets the flag and repaints. */
class EmphasisArea : public juce::Component
{
public:
    EmphasisArea();
    ~EmphasisArea() override;

    void paint (juce::Graphics& g) override;

    bool emphasized = false;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EmphasisArea)
};

} // namespace nrl
