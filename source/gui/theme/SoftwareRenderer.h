#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace nrl
{
/** The state behind a Graphics that draws with JUCE's software renderer: its
    target image, clip, transform and fill, which Graphics does not show. A
    pointer to the renderer's protected state, formed in this derived class,
    reads them from any such renderer; the class is never instantiated. */
class SoftwareRenderer final : juce::LowLevelGraphicsSoftwareRenderer
{
public:
    using State = juce::RenderingHelpers::SoftwareRendererSavedState;
    using Clip = juce::RenderingHelpers::ClipRegions<State>::Base;
    using RectangleClip = juce::RenderingHelpers::ClipRegions<State>::RectangleListRegion;
    using EdgeTableClip = juce::RenderingHelpers::ClipRegions<State>::EdgeTableRegion;

    /** nullptr where g draws with another renderer. */
    static State* stateOf (juce::Graphics& g);
};

} // namespace nrl
