#pragma once

#include <kra_gui/kra_gui.h>

namespace nrl
{
/** The cells of a row of controls as the LFO and transform rows lay them
    out: a 25-pixel lead, a square toggle, the middle, and two knobs flush
    right, with 6-pixel gaps between them. Every cell is capped at what is
    left, so a narrow or collapsed row gives empty cells, never negative
    ones. */
struct ControlRow
{
    /** How a knob cell narrower than the row's height is shaped. */
    enum class Knobs
    {
        Squares,   ///< as wide as high, at the row's top
        FullHeight ///< the row's full height, however narrow
    };

    ControlRow (kra::Layout layout, Knobs knobs);

    juce::Rectangle<int> lead, toggle, middle;
    kra::Layout leftKnob, rightKnob;
};

} // namespace nrl
