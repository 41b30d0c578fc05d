#pragma once

#include <kra_gui/kra_gui.h>

namespace nrl
{
/** The cells of a row of controls as the LFO and transform rows lay them
    out: a 25-pixel lead, a square toggle, the middle, and two square knobs
    flush right, with 6-pixel gaps between them. Every cell is capped at
    what is left, so a narrow or collapsed row gives empty cells, never
    negative ones. */
struct ControlRow
{
    explicit ControlRow (kra::Layout layout);

    static kra::Layout toLayout (juce::Rectangle<int> area);

    juce::Rectangle<int> lead, toggle, middle;
    kra::Layout leftKnob, rightKnob;
};

} // namespace nrl
