/*
 * Cuts rectangles into the cells that the effect editors place their controls in. The functions
 * work on copies of the caller's rectangle and slice pieces off through takeLeft and takeTop,
 * which shrink the copy as they go, so the order of the cuts decides the layout.
 */
#include "EffectLayout.h"

namespace nrl::EffectLayout
{
namespace
{
constexpr int Gap = 6;

// The lower limit matters: removing a negative width would return a negative rectangle and make
// the area grow.
juce::Rectangle<int> takeLeft (juce::Rectangle<int>& area, int width)
{
    return area.removeFromLeft (juce::jlimit (0, area.getWidth(), width));
}

juce::Rectangle<int> takeTop (juce::Rectangle<int>& area, int height)
{
    return area.removeFromTop (juce::jlimit (0, area.getHeight(), height));
}

/** The left column and, after a gap, the right one. */
std::array<juce::Rectangle<int>, 2> twoColumns (juce::Rectangle<int> row)
{
    // A row 101 wide gives 47, a gap of 6, and 48: the right column takes the odd pixel.
    auto left = takeLeft (row, (row.getWidth() - Gap) / 2);
    takeLeft (row, Gap);
    return { left, row };
}

} // namespace

juce::Rectangle<int> inset (juce::Rectangle<int> bounds)
{
    return bounds.reduced (Gap);
}

std::array<juce::Rectangle<int>, 3> threeCells (juce::Rectangle<int> area)
{
    // A width of 301 gives 96, 96 and 97.
    auto first = takeLeft (area, (area.getWidth() - 2 * Gap) / 3);
    takeLeft (area, Gap);
    auto second = takeLeft (area, (area.getWidth() - Gap) / 2);
    takeLeft (area, Gap);
    return { first, second, area };
}

std::array<juce::Rectangle<int>, 2> centredPair (juce::Rectangle<int> area)
{
    // This is the width of the first cell in threeCells, so controls in a pair match those in a
    // row of three.
    const auto cell = (area.getWidth() - 2 * Gap) / 3;
    const auto blockWidth = std::max (0, 2 * cell + Gap);
    auto block = area.withX (area.getX() + (area.getWidth() - blockWidth) / 2).withWidth (blockWidth);
    auto first = takeLeft (block, cell);
    takeLeft (block, Gap);
    return { first, block };
}

TypeGrid typeGrid (juce::Rectangle<int> cell, int rows, bool centred)
{
    TypeGrid grid;
    grid.label = cell.removeFromBottom (std::min (cell.getHeight(), 30));

    // Divided by three even for two rows, so buttons keep their height in both grids. A cell 150
    // high leaves 120 above the caption and gives rows of 36; two centred rows fill 78 and start
    // 21 down.
    const auto rowHeight = std::max (0, (cell.getHeight() - 2 * Gap) / 3);

    if (centred)
    {
        const auto blockHeight = rows * rowHeight + (rows - 1) * Gap;
        takeTop (cell, (cell.getHeight() - blockHeight) / 2);
    }

    for (int row = 0; row < rows; ++row)
    {
        if (row > 0)
            takeTop (cell, Gap);

        for (const auto& button : twoColumns (takeTop (cell, rowHeight)))
            grid.buttons.push_back (button);
    }

    return grid;
}

} // namespace nrl::EffectLayout
