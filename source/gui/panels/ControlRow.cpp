/*
 * Cuts a row into cells from both ends, leaving the middle whatever remains.
 */
#include "ControlRow.h"

#include "gui/LayoutConversion.h"

namespace nrl
{
ControlRow::ControlRow (kra::Layout layout, Knobs knobs)
{
    constexpr int Gap = 6;
    const auto h = std::max (0, layout.height);
    auto row = juce::Rectangle<int> (layout.x, layout.y, std::max (0, layout.width), h);

    lead = row.removeFromLeft (25);
    row.removeFromLeft (Gap);
    toggle = row.removeFromLeft (h);
    row.removeFromLeft (Gap);

    const auto knobCell = [&]
    {
        const auto cell = row.removeFromRight (h);
        row.removeFromRight (Gap);
        return toLayout (knobs == Knobs::Squares ? cell.withHeight (cell.getWidth()) : cell);
    };

    // The outer knob is cut first. A 289 x 35 row has 217 pixels left here and ends with 135 for
    // the middle.
    rightKnob = knobCell();
    leftKnob = knobCell();

    middle = row;
}

} // namespace nrl
