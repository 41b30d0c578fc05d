#pragma once

#include <kra_gui/kra_gui.h>

#include <array>
#include <vector>

/** The slicing shared by the effect strip and the effect editors: 6-pixel
    insets and gaps, integer divisions truncating toward zero, and every
    slice capped at what is left, so no rectangle ever has a negative size. */
namespace nrl::EffectLayout
{
/** The local bounds less 6 pixels on every side. */
juce::Rectangle<int> inset (juce::Rectangle<int> bounds);

/** Three cells side by side over the full height: the first a third of
    the width less the gaps, the second half of what follows, the third the
    rest (so it gets the pixels the divisions leave). */
std::array<juce::Rectangle<int>, 3> threeCells (juce::Rectangle<int> area);

/** Two cells of a third of the width each with a gap between them, the
    pair centred horizontally. */
std::array<juce::Rectangle<int>, 2> centredPair (juce::Rectangle<int> area);

/** A caption under a grid of two columns of choice buttons. */
struct TypeGrid
{
    juce::Rectangle<int> label;
    /** Row by row, left before right. */
    std::vector<juce::Rectangle<int>> buttons;
};

/** The caption takes the bottom 30 pixels; above it, rows each a third of
    the height less two gaps, from the top or centred vertically. */
TypeGrid typeGrid (juce::Rectangle<int> cell, int rows, bool centred);

} // namespace nrl::EffectLayout
