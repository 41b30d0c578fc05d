#pragma once

#include "gui/IComponentData.h"

#include <kra_gui/kra_gui.h>

namespace nrl
{
/** The voice count as 16 dots in 8 columns and 2 rows: the dots up to the
    count are lit, those up to the one under the mouse half lit. A click on
    a dot sets that many voices; the wheel steps by one voice. Without a
    parameter it draws nothing and edits nothing. Message thread only. */
class VoiceCountSlider : public kra::SliderVisualizerBase
{
public:
    VoiceCountSlider (IComponentData& data, const juce::Identifier& id);
    ~VoiceCountSlider() override;

    void mouseMove (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    void paintValue (juce::Graphics& g, float value) override;

    /** Cell 0 to 15, row by row. */
    juce::Rectangle<float> getCellBounds (int cell) const;

private:
    int getNumCells() const;
    /** The first cell that holds the position, or -1. */
    int findCell (juce::Point<float> position) const;

    juce::RangedAudioParameter* parameter = nullptr;
    kra::ParameterHandler handler;
    int hoveredCell = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VoiceCountSlider)
};

} // namespace nrl
