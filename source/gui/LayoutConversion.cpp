/*
 * Copies x, y, width and height unchanged into a kra::Layout.
 */
#include "LayoutConversion.h"

namespace nrl
{
kra::Layout toLayout (juce::Rectangle<int> area)
{
    return { area.getX(), area.getY(), area.getWidth(), area.getHeight() };
}

} // namespace nrl
