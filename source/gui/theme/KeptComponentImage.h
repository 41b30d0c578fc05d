#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <vector>

namespace nrl
{
/** Keeps what a component paints, itself and its children over nothing, as
    an image in device pixels, and draws it until the component asks to be
    repainted: for a component that lies over one repainting more often
    than it changes.

    The kept image blends over what lies beneath exactly as painting does
    only where the component draws each pixel at most once, as a caption's
    glyphs do; at a device scale that is not a whole number, and when the
    editor draws plainly, it paints directly. */
class KeptComponentImage : public juce::CachedComponentImage
{
public:
    /** appendState adds whatever the component's picture reads that can
        change without the component repainting, such as the colours it
        takes from its look and feel; compared in full at every paint. */
    KeptComponentImage (juce::Component& owner, std::function<void (std::vector<juce::int64>&)> appendState);

    void paint (juce::Graphics& g) override;
    bool invalidateAll() override;
    bool invalidate (const juce::Rectangle<int>& area) override;
    void releaseResources() override;

private:
    juce::Component& owner;
    std::function<void (std::vector<juce::int64>&)> appendState;
    std::vector<juce::int64> state, drawnState;
    juce::Image image;
    float drawnScale = 0.0f;
    bool valid = false;

    JUCE_DECLARE_NON_COPYABLE (KeptComponentImage)
};

} // namespace nrl
