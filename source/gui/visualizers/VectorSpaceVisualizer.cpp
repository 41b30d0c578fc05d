#include "VectorSpaceVisualizer.h"

#include "gui/DrawingEconomy.h"
#include "gui/theme/Colours.h"
#include "gui/theme/PathFill.h"
#include "parameters/VoiceParameters.h"

#include <bit>
#include <utility>

namespace nrl
{
namespace
{
constexpr float Margin = 10.0f;
constexpr float DotSize = 5.0f;
// Half the widest glow stroke (13.5), rounded up, and a pixel of edge.
constexpr float GlowReach = 8.0f;
// Paints in a row with the points unmoved before the still picture is worth
// keeping beneath: a point that stops only for a frame would cost a copy of
// everything beneath each time.
constexpr int SteadyPaints = 2;

/** Economically as the renderer fills, with its runs blended several pixels
    at a time. */
void fillPath (juce::Graphics& g, const juce::Path& path)
{
    if (drawsEconomically())
        PathFill::fill (g, path);
    else
        g.fillPath (path);
}

void fillDot (juce::Graphics& g, juce::Point<float> centre)
{
    g.fillEllipse (centre.x - DotSize / 2.0f, centre.y - DotSize / 2.0f, DotSize, DotSize);
}

/** Whether the area lies wholly inside the closed polygon through the
    corners, as the non-zero rule fills it: no side touches the area and
    its centre is wound round. */
bool insidePolygon (const juce::Rectangle<float>& area, const juce::Point<float>* corners, std::size_t count)
{
    const auto centre = area.getCentre();
    int winding = 0;

    for (std::size_t k = 0; k < count; ++k)
    {
        const auto a = corners[k];
        const auto b = corners[(k + 1) % count];

        if (area.intersects (juce::Line<float> (a, b)))
            return false;

        const auto side = (b.x - a.x) * (centre.y - a.y) - (centre.x - a.x) * (b.y - a.y);

        if (a.y <= centre.y && b.y > centre.y && side > 0.0f)
            ++winding;
        else if (a.y > centre.y && b.y <= centre.y && side < 0.0f)
            --winding;
    }

    return winding != 0;
}
} // namespace

VectorSpaceVisualizer::VectorSpaceVisualizer (IComponentData& data, int space, bool initialToUse)
    : clock (data.getFrameClock()),
      access (&data.getVectorSpaceAccess()),
      initial (initialToUse),
      xId (getXId (space)),
      yId (getYId (space)),
      callbacks (data.getParameterModel())
{
    clock.add (*this);

    // Clamped to the 16 voices the views hold, whatever the model says.
    callbacks.addCallback (
        VoiceParameters::VoiceCount,
        [this] (juce::var value) { voiceCount = (juce::uint64) VoiceParameters::voiceCountFromNormalised ((double) value); },
        true);
}

VectorSpaceVisualizer::~VectorSpaceVisualizer()
{
    clock.remove (*this);
}

PolyModulatorId VectorSpaceVisualizer::getXId (int space)
{
    switch (space)
    {
        case 2: return PolyModulatorId::VectorSpace2X;
        case 3: return PolyModulatorId::VectorSpace3X;
        default: return PolyModulatorId::VectorSpace1X;
    }
}

PolyModulatorId VectorSpaceVisualizer::getYId (int space)
{
    switch (space)
    {
        case 2: return PolyModulatorId::VectorSpace2Y;
        case 3: return PolyModulatorId::VectorSpace3Y;
        default: return PolyModulatorId::VectorSpace1Y;
    }
}

juce::Point<float> VectorSpaceVisualizer::mapPoint (const juce::Point<float>& point) const
{
    const auto w = (float) std::max (0, getWidth() - 20);
    const auto h = (float) std::max (0, getHeight() - 20);
    return { Margin + (juce::jlimit (-1.0f, 1.0f, point.x) + 1.0f) / 2.0f * w,
             Margin + (1.0f - juce::jlimit (-1.0f, 1.0f, point.y)) / 2.0f * h };
}

VectorSpaceVisualizer::Points VectorSpaceVisualizer::readPoints() const
{
    Points points;
    points.count = std::min ((std::size_t) voiceCount, points.xs.size());
    const auto xs = initial ? access->readInitial (xId) : access->readTransformed (xId);
    const auto ys = initial ? access->readInitial (yId) : access->readTransformed (yId);
    std::copy_n (xs.begin(), points.count, points.xs.begin());
    std::copy_n (ys.begin(), points.count, points.ys.begin());
    return points;
}

juce::Rectangle<int> VectorSpaceVisualizer::areaOf (const Points& points) const
{
    if (points.count == 0)
        return {};

    // By corners: a union of rectangles would skip the empty ones a single
    // point makes.
    auto low = mapPoint ({ points.xs[0], points.ys[0] });
    auto high = low;

    for (std::size_t voice = 1; voice < points.count; ++voice)
    {
        const auto p = mapPoint ({ points.xs[voice], points.ys[voice] });
        low = { std::min (low.x, p.x), std::min (low.y, p.y) };
        high = { std::max (high.x, p.x), std::max (high.y, p.y) };
    }

    const juce::Rectangle<float> area (low, high);
    return area.expanded (GlowReach).getSmallestIntegerContainer().getIntersection (getLocalBounds());
}

void VectorSpaceVisualizer::advanceFrame()
{
    if (! drawsEconomically())
    {
        repaint();
        return;
    }

    // The frame's points are the ones its paint draws: the models poll on
    // timers of their own and may move them before the window paints.
    requested = readPoints();

    if (initial)
    {
        if (requested != drawn)
        {
            framePending = true;
            repaint();
        }

        return;
    }

    // The glow flickers by design, so every frame repaints, but only where
    // the polygon was and where it is now.
    framePending = true;
    repaintChange (drawn, requested, drawnArea);
}

VectorSpaceVisualizer::Points VectorSpaceVisualizer::pointsToDraw() const
{
    return framePending ? requested : readPoints();
}

void VectorSpaceVisualizer::repaintChange (const Points& before, const Points& after, const juce::Rectangle<int>& beforeArea)
{
    // One rectangle, since the window copies every repainted rectangle on
    // its own and clips every paint to all of them, so many small ones cost
    // more than they save. A large polygon's middle, inside the fill both
    // times and clear of every glow, keeps its pixels: when it is at least
    // a tenth of the rectangle, the four rectangles around it.
    const auto area = beforeArea.getUnion (areaOf (after));
    const auto calm = calmArea (before, after).getIntersection (area);

    if (calm.getWidth() * calm.getHeight() * 10 < area.getWidth() * area.getHeight())
    {
        repaint (area);
        return;
    }

    repaint (area.withBottom (calm.getY()));
    repaint (area.withTop (calm.getBottom()));
    repaint (calm.withLeft (area.getX()).withRight (calm.getX()));
    repaint (calm.withLeft (calm.getRight()).withRight (area.getRight()));
}

juce::Rectangle<int> VectorSpaceVisualizer::calmArea (const Points& before, const Points& after) const
{
    if (before.count < 3 || after.count < 3)
        return {};

    std::array<juce::Point<float>, MaxVoices> was, is;
    juce::Point<float> centre;

    for (std::size_t voice = 0; voice < after.count; ++voice)
    {
        is[voice] = mapPoint ({ after.xs[voice], after.ys[voice] });
        centre += is[voice] / (float) after.count;
    }

    for (std::size_t voice = 0; voice < before.count; ++voice)
        was[voice] = mapPoint ({ before.xs[voice], before.ys[voice] });

    // The largest square round the voices' mean whose surround, as wide as
    // the glow reaches, lies inside both polygons; then each side pushed
    // out as far as it stays so, since a long polygon leaves far more
    // calm along its length than a square holds.
    const auto clear = [&] (const juce::Rectangle<float>& calm)
    {
        const auto surround = calm.expanded (GlowReach);
        return insidePolygon (surround, was.data(), before.count) && insidePolygon (surround, is.data(), after.count);
    };

    auto square = juce::Rectangle<float> (0.0f, 0.0f).withCentre (centre);

    if (! clear (square))
        return {};

    const auto reach = (float) std::max (getWidth(), getHeight());

    // Halving: a smaller rectangle inside a clear one is clear too.
    const auto largest = [&] (auto&& grown)
    {
        auto low = 0.0f;
        auto high = reach;

        for (int step = 0; step < 8; ++step)
        {
            const auto by = (low + high) / 2.0f;
            (clear (grown (by)) ? low : high) = by;
        }

        return grown (low);
    };

    square = largest ([&] (float half) { return juce::Rectangle<float> (2.0f * half, 2.0f * half).withCentre (centre); });
    auto calm = square;
    calm = largest ([&] (float by) { return calm.withLeft (square.getX() - by); });
    calm = largest ([&] (float by) { return calm.withRight (square.getRight() + by); });
    calm = largest ([&] (float by) { return calm.withTop (square.getY() - by); });
    calm = largest ([&] (float by) { return calm.withBottom (square.getBottom() + by); });

    const auto left = (int) std::ceil (calm.getX());
    const auto top = (int) std::ceil (calm.getY());
    return juce::Rectangle<int>::leftTopRightBottom (left, top, std::max (left, (int) std::floor (calm.getRight())), std::max (top, (int) std::floor (calm.getBottom())));
}

bool VectorSpaceVisualizer::isSteady() const
{
    return steadyPaints >= SteadyPaints && pointsToDraw() == drawn;
}

void VectorSpaceVisualizer::appendStillState (std::vector<juce::int64>& state) const
{
    const auto points = pointsToDraw();
    state.insert (state.end(), { getX(), getY(), getWidth(), getHeight(), (juce::int64) points.count });

    for (const auto id : { Colours::Background, Colours::Normal, Colours::Disabled })
        state.push_back ((juce::int64) Colours::get (this, id).getARGB());

    for (std::size_t voice = 0; voice < points.count; ++voice)
        state.push_back ((juce::int64) std::bit_cast<juce::uint32> (points.xs[voice]) << 32 | std::bit_cast<juce::uint32> (points.ys[voice]));
}

void VectorSpaceVisualizer::paintStill (juce::Graphics& g)
{
    const auto points = pointsToDraw();

    if (initial)
    {
        paintInitial (g, points);
        return;
    }

    tracePolygon (points);
    paintSteadyGlow (g, points);
}

void VectorSpaceVisualizer::setStillBeneath (bool holds)
{
    stillBeneath.reset();

    if (holds)
        stillBeneath = pointsToDraw();
}

void VectorSpaceVisualizer::paint (juce::Graphics& g)
{
    const auto previous = drawn;
    drawn = pointsToDraw();
    framePending = false;
    steadyPaints = drawn == previous ? steadyPaints + 1 : 0;
    const auto still = stillBeneath == drawn;
    const auto previousArea = std::exchange (drawnArea, areaOf (drawn));

    // A paint that no frame asked for (the window uncovered, a neighbour
    // repainted) draws the points as they read now, so where they moved
    // since the last frame it shows some of each: what is left showing of
    // the points before follows at once, as a frame would repaint it.
    if (drawsEconomically() && drawn != requested)
    {
        requested = drawn;

        if (initial)
            repaint();
        else
            repaintChange (previous, drawn, previousArea);
    }

    if (initial)
    {
        if (! still)
            paintInitial (g, drawn);

        return;
    }

    tracePolygon (drawn);

    if (! still)
        paintSteadyGlow (g, drawn);

    paintFlicker (g);
}

void VectorSpaceVisualizer::paintInitial (juce::Graphics& g, const Points& points)
{
    const auto w = (float) std::max (0, getWidth() - 20);
    const auto h = (float) std::max (0, getHeight() - 20);

    g.setColour (Colours::scaled (Colours::get (this, Colours::Background), 0.7142857f));

    for (int k = 0; k <= 4; ++k)
    {
        const auto x = Margin + (float) k * w / 4.0f;
        g.drawLine (x, Margin, x, Margin + h);
    }

    for (int k = 0; k <= 4; ++k)
    {
        const auto y = Margin + (float) k * h / 4.0f;
        g.drawLine (Margin, y, Margin + w, y);
    }

    g.setColour (Colours::get (this, Colours::Disabled).withAlpha ((juce::uint8) 0x40));

    for (std::size_t voice = 0; voice < points.count; ++voice)
        fillDot (g, mapPoint ({ points.xs[voice], points.ys[voice] }));
}

void VectorSpaceVisualizer::tracePolygon (const Points& points)
{
    polygon.clear();

    for (std::size_t voice = 0; voice < points.count; ++voice)
    {
        const auto p = mapPoint ({ points.xs[voice], points.ys[voice] });

        if (voice == 0)
            polygon.startNewSubPath (p);
        else
            polygon.lineTo (p);
    }

    // A single point makes no line: its dot alone shows.
    if (! polygon.isEmpty())
        polygon.closeSubPath();
}

void VectorSpaceVisualizer::paintSteadyGlow (juce::Graphics& g, const Points& points)
{
    const auto normal = Colours::get (this, Colours::Normal);
    const auto disabled = Colours::get (this, Colours::Disabled);
    const auto middle = disabled.interpolatedWith (normal, 0.5f);
    const auto height = (float) getHeight();
    const auto gradient = juce::ColourGradient::vertical (normal, 0.0f, middle, height);

    g.setGradientFill (gradient);
    fillDots (g, points);

    if (polygon.isEmpty())
        return;

    const auto faint = (juce::uint8) 0x0d;
    g.setGradientFill (juce::ColourGradient::vertical (normal.withAlpha (faint), 0.0f, middle.withAlpha (faint), height));
    fillPath (g, polygon);

    g.setGradientFill (gradient);
    stroke (g, 0.5f);

    // The glow: ever wider and fainter, the outer two in paintFlicker.
    const struct
    {
        juce::uint8 alpha;
        float width;
    } glow[] = {
        { 0x4c, 2.7f },
        { 0x25, 5.4f },
        { 0x17, 8.1f },
    };

    for (const auto& layer : glow)
    {
        g.setColour (disabled.withAlpha (layer.alpha));
        stroke (g, layer.width);
    }
}

void VectorSpaceVisualizer::fillDots (juce::Graphics& g, const Points& points)
{
    if (! drawsEconomically())
    {
        for (std::size_t voice = 0; voice < points.count; ++voice)
            fillDot (g, mapPoint ({ points.xs[voice], points.ys[voice] }));

        return;
    }

    // Dots whose pixels, and a pixel round them, none of the others in the
    // path touches fill as one path exactly as one by one, with one edge
    // table and one gradient table; a dot that touches one already in the
    // path starts the next, so overlaps still blend in the same order.
    std::array<juce::Rectangle<int>, MaxVoices> taken;
    std::size_t held = 0;
    dots.clear();

    for (std::size_t voice = 0; voice < points.count; ++voice)
    {
        const auto centre = mapPoint ({ points.xs[voice], points.ys[voice] });
        const juce::Rectangle<float> dot (centre.x - DotSize / 2.0f, centre.y - DotSize / 2.0f, DotSize, DotSize);
        const auto pixels = dot.getSmallestIntegerContainer().expanded (1);

        if (std::any_of (taken.begin(), taken.begin() + (std::ptrdiff_t) held, [&] (const auto& t) { return t.intersects (pixels); }))
        {
            fillPath (g, dots);
            dots.clear();
            held = 0;
        }

        dots.addEllipse (dot);
        taken[held++] = pixels;
    }

    if (! dots.isEmpty())
        fillPath (g, dots);
}

void VectorSpaceVisualizer::paintFlicker (juce::Graphics& g)
{
    if (polygon.isEmpty())
        return;

    const auto disabled = Colours::get (this, Colours::Disabled);
    const auto inner = (0.85f + 0.15f * random.nextFloat()) * 10.8f;
    const auto outer = (0.85f + 0.15f * random.nextFloat()) * 13.5f;

    g.setColour (disabled.withAlpha ((juce::uint8) 0x0f));
    stroke (g, inner);
    g.setColour (disabled.withAlpha ((juce::uint8) 0x0b));
    stroke (g, outer);
}

void VectorSpaceVisualizer::stroke (juce::Graphics& g, float width)
{
    // What strokePath does, into a path that keeps its storage.
    juce::PathStrokeType (width, juce::PathStrokeType::beveled, juce::PathStrokeType::butt)
        .createStrokedPath (outline, polygon, {}, g.getInternalContext().getPhysicalPixelScaleFactor());
    fillPath (g, outline);
}

} // namespace nrl
