#pragma once

#include "gui/IComponentData.h"

#include <kra_gui/kra_gui.h>

namespace nrl
{
/** One vector space's voices in a square, x to the right and y up, the
    space's -1 .. +1 inset 10 pixels: the initial view draws a grid with one
    faint dot per voice, the transformed view the polygon through the
    voices' transformed points with a glow. Follows the editor's frame clock
    and draws what the editor last read from the processor: the initial
    view repaints when its dots move, the transformed view, whose glow
    flickers, every frame but only where the polygon was and is.
    Message thread only. */
class VectorSpaceVisualizer : public juce::Component,
                              public FrameClock::Follower
{
public:
    /** space: 1 to 3 (any other number shows space 1); initial: the initial
        points, else the transformed ones. */
    VectorSpaceVisualizer (IComponentData& data, int space, bool initial);
    ~VectorSpaceVisualizer() override;

    void paint (juce::Graphics& g) override;
    void advanceFrame() override;

    /** The space's X and Y modulators; space 1's for any other number. */
    static PolyModulatorId getXId (int space);
    static PolyModulatorId getYId (int space);

    /** Where a point of the space lies in the component; points beyond
        +-1 stay on the border. */
    juce::Point<float> mapPoint (const juce::Point<float>& point) const;

    /** The voices drawn: 1 to 16 from the voice-count parameter. */
    std::size_t getVoiceCount() const noexcept { return (std::size_t) voiceCount; }

private:
    /** The voices' points as the next paint would draw them. */
    struct Points
    {
        std::array<float, MaxVoices> xs {}, ys {};
        std::size_t count = 0;

        bool operator== (const Points&) const = default;
    };

    Points readPoints() const;
    /** Where the transformed view draws for these points: the polygon, its
        dots and its widest glow. */
    juce::Rectangle<int> areaOf (const Points& points) const;
    void paintInitial (juce::Graphics& g);
    void paintTransformed (juce::Graphics& g);

    FrameClock& clock;
    IVectorSpaceAccess* access;
    bool initial;
    PolyModulatorId xId;
    PolyModulatorId yId;
    kra::ValueTreeCallbacks callbacks;
    juce::uint64 voiceCount = 0;
    /** Varies the two outer glow strokes; a fixed seed, so pictures repeat. */
    juce::Random random { 0x56656373 };
    /** What the last paint drew, where, and the points the last frame asked
        to be repainted for. */
    Points drawn, requested;
    juce::Rectangle<int> drawnArea;
    /** Kept, so that its storage is reused from paint to paint. */
    juce::Path polygon;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VectorSpaceVisualizer)
};

} // namespace nrl
