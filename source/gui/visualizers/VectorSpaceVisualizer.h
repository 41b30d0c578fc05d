#pragma once

#include "gui/IComponentData.h"

#include <kra_gui/kra_gui.h>

#include <optional>
#include <vector>

namespace nrl
{
/** One vector space's voices in a square, x to the right and y up, the
    space's -1 .. +1 inset 10 pixels: the initial view draws a grid with one
    faint dot per voice, the transformed view the polygon through the
    voices' transformed points with a glow. Follows the editor's frame clock
    and draws what the editor last read from the processor: the initial
    view repaints when its dots move, the transformed view, whose glow
    flickers, every frame but only where the polygon was and is.

    What does not flicker (the initial view's whole picture, the
    transformed view's all but its two outer glow strokes) is its still
    picture: once the points have held, an owner that keeps a copy of what
    lies beneath the view may paint the still picture into that copy, and
    the view then leaves it out (setStillBeneath). Message thread only. */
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

    /** The points have not moved over the last two paints and read the same
        now: the still picture is worth keeping beneath. */
    bool isSteady() const;
    /** Appends what the still picture reads (bounds, colours, points), for
        comparing in full. */
    void appendStillState (std::vector<juce::int64>& state) const;
    /** Paints the still picture for the points as they read now, in the
        view's coordinates. */
    void paintStill (juce::Graphics& g);
    /** Whether what lies beneath holds the still picture for the points as
        they read now; the owner says so before every paint of the view. */
    void setStillBeneath (bool holds);

private:
    /** The voices' points as the next paint would draw them. */
    struct Points
    {
        std::array<float, MaxVoices> xs {}, ys {};
        std::size_t count = 0;

        bool operator== (const Points&) const = default;
    };

    Points readPoints() const;
    /** What the next paint draws: the points the last frame asked to be
        repainted for until a paint draws them, else the points as they
        read now. */
    Points pointsToDraw() const;
    /** Where the transformed view draws for these points: the polygon, its
        dots and its widest glow. */
    juce::Rectangle<int> areaOf (const Points& points) const;
    /** A rectangle whose pixels the transformed view draws alike for both
        sets of points: inside both polygons, beyond the glow of either;
        empty if there is none. */
    juce::Rectangle<int> calmArea (const Points& before, const Points& after) const;
    /** Repaints what the transformed view draws differently for after than
        for before, which it drew within beforeArea. */
    void repaintChange (const Points& before, const Points& after, const juce::Rectangle<int>& beforeArea);
    void paintInitial (juce::Graphics& g, const Points& points);
    /** Builds the polygon through the points. */
    void tracePolygon (const Points& points);
    /** The dots, the faint fill, the outline and the three inner glow
        strokes. */
    void paintSteadyGlow (juce::Graphics& g, const Points& points);
    /** The voices' dots in the current fill, one after another. */
    void fillDots (juce::Graphics& g, const Points& points);
    /** The two outer glow strokes, a little wider or narrower each time. */
    void paintFlicker (juce::Graphics& g);
    void stroke (juce::Graphics& g, float width);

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
    /** A frame asked for a repaint that no paint has drawn yet. */
    bool framePending = false;
    juce::Rectangle<int> drawnArea;
    /** Paints in a row that found the points where the last one left them. */
    int steadyPaints = 0;
    /** The points whose still picture lies beneath, if it does. */
    std::optional<Points> stillBeneath;
    /** Kept, so that its storage is reused from paint to paint. */
    juce::Path polygon;
    /** The last stroke's outline, kept for its storage. */
    juce::Path outline;
    /** Dots that touch no pixel of one another, filled together. */
    juce::Path dots;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VectorSpaceVisualizer)
};

} // namespace nrl
