/*
 * Turns modulation values into an arc with dots on it, and works out how little to repaint between
 * two pictures. Painting and repaint areas share the geometry of centredSquare and pointBounds, so
 * a repainted rectangle covers the dot that paint draws. A frame calls advance, which records a
 * picture and asks for the repaint; the paint that follows calls choose and then Picture::paint,
 * which draws the rail first and the dots over it. Stroking reuses static paths, which ties
 * painting to one thread.
 */
#include "ModulationVisualizerPainter.h"

#include "gui/DrawingEconomy.h"
#include "gui/controls/sliders/Slider.h"
#include "gui/theme/Colours.h"

namespace nrl
{
namespace
{
// Takes the largest centred square, less 2 pixels a side: the radius of the dots centred on its
// circle, which so stay inside the area. A 40 x 30 area at the origin gives a 26-pixel square at
// (7, 2); under 4 pixels the size stops at 0.
juce::Rectangle<float> centredSquare (const juce::Rectangle<int>& area)
{
    const auto s = std::min (area.getWidth(), area.getHeight());
    const auto size = (float) std::max (s - 4, 0);
    return { (float) (area.getX() + (area.getWidth() - s) / 2 + 2), (float) (area.getY() + (area.getHeight() - s) / 2 + 2), size, size };
}
} // namespace

const juce::NormalisableRange<float> ModulationVisualizerPainter::ModulationRange { -1.0f, 1.0f };

ModulationVisualizerPainter::ModulationVisualizerPainter (juce::Graphics& graphics, const juce::Rectangle<int>& area, juce::Component* componentToUse)
    : g (graphics),
      bounds (centredSquare (area)),
      component (componentToUse)
{
}

float ModulationVisualizerPainter::angleOf (float value)
{
    return Slider::RadianRange.convertFrom0to1 (ModulationRange.convertTo0to1 (value));
}

void ModulationVisualizerPainter::follow (kra::ValueTreeCallbacks& callbacks, const juce::Identifier& property, float& value, juce::Component& component)
{
    callbacks.addCallback (
        property,
        [&value, &component] (juce::var normalised)
        {
            // A normalised 0.75 becomes 0.5. The lambda holds references, so value and component
            // must outlive the registered callback.
            value = 2.0f * (float) (double) normalised - 1.0f;
            component.repaint();
        },
        true);
}

void ModulationVisualizerPainter::Picture::paint (juce::Graphics& g, juce::Component& component, RailOutline& outline) const
{
    if (lo == hi)
        return;

    ModulationVisualizerPainter painter (g, component.getLocalBounds(), &component);
    painter.paintRail ({ lo, hi }, &outline);

    for (std::size_t k = 0; k < count; ++k)
        painter.paintPoint (points[k]);
}

void ModulationVisualizerPainter::FramedPicture::advance (const Picture& now, juce::Component& component)
{
    requested = now;
    pending = true;
    // Measured from what was last drawn, not last requested: when two frames pass before a paint,
    // the second still covers all that differs from the screen.
    drawn.repaintChanges (requested, component);
}

const ModulationVisualizerPainter::Picture& ModulationVisualizerPainter::FramedPicture::choose (const Picture& now,
                                                                                               juce::Component& component)
{
    drawn = pending ? requested : now;
    pending = false;

    // With finite values this holds only when no frame was pending. Such a paint may be clipped to
    // part of the change, so the rest is requested here.
    if (drawsEconomically() && drawn != requested)
    {
        requested.repaintChanges (drawn, component);
        requested = drawn;
    }

    return drawn;
}

void ModulationVisualizerPainter::Picture::repaintChanges (const Picture& next, juce::Component& component) const
{
    if (next == *this)
        return;

    if (next.lo != lo || next.hi != hi || next.count != count)
    {
        component.repaint();
        return;
    }

    // The same rail: only moved points change pixels. One rectangle around
    // them all, since the window copies every repainted rectangle on its own.
    const auto area = component.getLocalBounds();
    juce::Rectangle<int> moved;

    // A moved point counts twice: its old place has to be erased and its new one drawn.
    for (std::size_t k = 0; k < count; ++k)
        if (next.points[k] != points[k])
            for (const auto value : { points[k], next.points[k] })
                if (const auto place = pointArea (area, value); ! place.isEmpty())
                    moved = moved.isEmpty() ? place : moved.getUnion (place);

    component.repaint (moved);
}

void ModulationVisualizerPainter::setColour()
{
    if (component != nullptr)
        g.setColour (Colours::get (component, Colours::Normal));
}

void ModulationVisualizerPainter::paintRail (const juce::Range<float>& range, RailOutline* kept)
{
    // A damaged value must not become a path through NaN coordinates.
    if (! std::isfinite (range.getStart()) || ! std::isfinite (range.getEnd()))
        return;

    const auto start = std::max (range.getStart(), -1.0f);
    // A range of -0.25 to 1.25 ends at 1. The outer max keeps end from falling below start, as for
    // a range wholly below -1.
    const auto end = std::max (std::min (range.getEnd(), 1.0f), start);
    // The stroke's accuracy follows the device scale, as strokePath's does.
    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    setColour();

    if (kept != nullptr && drawsEconomically())
    {
        // An empty path means nothing is stroked yet; the other tests cover every input of
        // strokeRail.
        if (kept->path.isEmpty() || kept->bounds != bounds || kept->start != start || kept->end != end || kept->scale != scale)
        {
            strokeRail (kept->path, start, end, scale);
            kept->bounds = bounds;
            kept->start = start;
            kept->end = end;
            kept->scale = scale;
        }

        g.fillPath (kept->path);
        return;
    }

    // Message thread only: one outline whose storage every paint reuses.
    static juce::Path outline;
    strokeRail (outline, start, end, scale);
    g.fillPath (outline);
}

void ModulationVisualizerPainter::strokeRail (juce::Path& outline, float start, float end, float scale) const
{
    const auto centre = bounds.getCentre();
    // Message thread only: one arc whose storage every stroke reuses.
    static juce::Path rail;
    // Without this, earlier arcs would stay in the reused path and be stroked again.
    rail.clear();
    rail.addCentredArc (centre.x, centre.y, bounds.getWidth() / 2.0f, bounds.getHeight() / 2.0f, 0.0f, angleOf (start), angleOf (end), true);
    juce::PathStrokeType (1.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded).createStrokedPath (outline, rail, {}, scale);
}

juce::Rectangle<float> ModulationVisualizerPainter::pointBounds (const juce::Rectangle<float>& square, float value)
{
    const auto a = angleOf (juce::jlimit (-1.0f, 1.0f, value));
    const auto centre = square.getCentre();
    const auto radius = square.getWidth() / 2.0f;
    // Angle 0 points up and angles grow clockwise, with y growing downwards: in a 26-pixel square
    // at (7, 2), value 0 is centred at (20, 2).
    return juce::Rectangle<float> (4.0f, 4.0f).withCentre ({ centre.x + std::sin (a) * radius, centre.y - std::cos (a) * radius });
}

void ModulationVisualizerPainter::paintPoint (const float& value)
{
    if (! std::isfinite (value))
        return;

    setColour();
    g.fillEllipse (pointBounds (bounds, value));
}

juce::Rectangle<int> ModulationVisualizerPainter::pointArea (const juce::Rectangle<int>& area, float value)
{
    // Matches paintPoint, which draws nothing for such a value.
    if (! std::isfinite (value))
        return {};

    // A pixel more on every side for the edge's smoothing.
    return pointBounds (centredSquare (area), value).getSmallestIntegerContainer().expanded (1);
}

} // namespace nrl
