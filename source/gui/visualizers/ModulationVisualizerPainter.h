#pragma once

#include "parameters/ModulatorIds.h"

#include <kra_gui/kra_gui.h>

#include <array>

namespace nrl
{
/** Draws a knob's modulation around it: the arc that modulation can reach
    and points on a circle, over the knob's own angle range. Made on the
    stack inside paint; values are in ModulationRange units, where a
    normalised value n is 2n - 1. */
class ModulationVisualizerPainter
{
public:
    /** A rail's outline as last stroked, kept by a visualizer: a repaint
        for points that moved along an unchanged rail fills it again
        instead of stroking the arc anew. Economical drawing only. */
    struct RailOutline
    {
        juce::Path path;
        juce::Rectangle<float> bounds;
        float start = 0.0f, end = 0.0f, scale = 0.0f;
    };

    /** What a visualizer draws: the rail from lo to hi and the points; no
        rail and no points while lo equals hi. A visualizer keeps the last
        one it drew and repaints only when the next one differs. */
    struct Picture
    {
        float lo = 0.0f, hi = 0.0f;
        std::array<float, MaxVoices> points {};
        std::size_t count = 0;

        bool operator== (const Picture&) const = default;

        /** Draws it over the component's local bounds in its colours. */
        void paint (juce::Graphics& g, juce::Component& component, RailOutline& outline) const;

        /** Repaints what changes from this picture to next on the component:
            all of it when the rail or the number of points changes, else
            the rectangle around the old and new places of the points that
            moved. */
        void repaintChanges (const Picture& next, juce::Component& component) const;
    };

    /** A visualizer's pictures from frame to frame: what its last paint
        drew, and what its last frame asked to be repainted for until a
        paint draws it. The models poll on timers of their own, so the
        modulation may move between a frame and its paint: that paint
        draws the frame's picture, which the repaint asked for covers, and
        only a paint that no frame asked for takes the picture as it is and
        repaints what that changes. */
    class FramedPicture
    {
    public:
        /** A frame with the picture as it is now: repaints what changes
            from the one drawn. */
        void advance (const Picture& now, juce::Component& component);
        /** The picture a paint draws, given the picture as it is now. */
        const Picture& choose (const Picture& now, juce::Component& component);
        /** No frame waits for a paint: the next paint draws the picture as
            it is then, for a component that no frame could show. */
        void forget() noexcept { pending = false; }

    private:
        Picture drawn, requested;
        bool pending = false;
    };

    /** -1 to +1: the knob's whole travel, 0 straight up. */
    static const juce::NormalisableRange<float> ModulationRange;

    /** Draws in the square centred in area, 2 pixels inside; colours from
        the component when there is one. */
    ModulationVisualizerPainter (juce::Graphics& g, const juce::Rectangle<int>& area, juce::Component* component);

    /** The arc over the range, clipped to -1..+1; from kept while it holds
        the same arc. */
    void paintRail (const juce::Range<float>& range, RailOutline* kept = nullptr);
    /** A 4-pixel dot on the circle, clamped to -1..+1. */
    void paintPoint (const float& value);
    /** The pixels that paintPoint (value) of a painter over area touches;
        empty for a value that is not finite. */
    static juce::Rectangle<int> pointArea (const juce::Rectangle<int>& area, float value);

    /** The knob angle of a value, -0.8 pi to +0.8 pi. */
    static float angleOf (float value);

    /** Keeps value at the property's normalised value in ModulationRange
        units, read at once, and repaints the component on every change. */
    static void follow (kra::ValueTreeCallbacks& callbacks, const juce::Identifier& property, float& value, juce::Component& component);

private:
    void setColour();
    void strokeRail (juce::Path& outline, float start, float end, float scale) const;
    static juce::Rectangle<float> pointBounds (const juce::Rectangle<float>& square, float value);

    juce::Graphics& g;
    juce::Rectangle<float> bounds;
    juce::Component* component = nullptr;
};

} // namespace nrl
