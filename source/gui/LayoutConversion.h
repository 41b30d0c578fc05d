#pragma once

#include <kra_gui/kra_gui.h>

namespace nrl
{
/** The rectangle as the layout that panels and controls hand to each
    other's setBounds. */
kra::Layout toLayout (juce::Rectangle<int> area);

} // namespace nrl
