/*
 * Parses an SVG once, reduces it to a single path without its colours, and fits that path into the
 * current bounds at each paint. The bounds come from setBounds or from a paint call that takes an
 * area. Text that yields no drawable leaves the path empty, and painting then does nothing.
 */
#include "Icon.h"

namespace nrl
{
Icon::Icon (const char* svgText, bool strokeOutline)
    : document (juce::XmlDocument::parse (juce::String::fromUTF8 (svgText))),
      stroke (strokeOutline)
{
    jassert (document != nullptr);

    if (document != nullptr)
        drawable = juce::Drawable::createFromSVG (*document);

    if (drawable != nullptr)
        outline = drawable->getOutlineAsPath();
}

Icon::~Icon() = default;

juce::AffineTransform Icon::getTransform() const
{
    if (drawable == nullptr)
        return {};

    const auto d = drawable->getDrawableBounds();
    const auto b = bounds;
    // With the drawing at x = 2, 20 wide, and bounds 48 wide, the divisor is 24 and the scale 2:
    // the target is 40 wide with 4 free on either side.
    const auto sx = b.getWidth() / (2.0f * d.getX() + d.getWidth());
    const auto sy = b.getHeight() / (2.0f * d.getY() + d.getHeight());

    const auto r = d.transformedBy (juce::AffineTransform::scale (sx, sy));
    const juce::Rectangle<float> target (b.getX() + (b.getWidth() - r.getWidth()) / 2.0f,
                                         b.getY() + (b.getHeight() - r.getHeight()) / 2.0f,
                                         r.getWidth(),
                                         r.getHeight());

    // An image without size, or an empty rectangle, would scale by NaN.
    if (std::isfinite (target.getWidth()) && std::isfinite (target.getHeight()) && ! target.isEmpty())
        return outline.getTransformToScaleToFit (target, true, juce::Justification::centred);

    return {};
}

void Icon::paint (juce::Graphics& g) const
{
    if (outline.isEmpty())
        return;

    const juce::Graphics::ScopedSaveState state (g);
    const auto transform = getTransform();

    // The transform applies to the path before it is stroked, so the line stays 3 units thick at
    // any icon size.
    if (stroke)
        g.strokePath (outline,
                      juce::PathStrokeType (3.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded),
                      transform);
    else
        g.fillPath (outline, transform);
}

void Icon::paint (juce::Graphics& g, juce::Rectangle<float> area)
{
    // Stays in force for later calls of paint(g) and getTransform.
    bounds = area;
    paint (g);
}

void Icon::paint (juce::Graphics& g, juce::Rectangle<int> area)
{
    paint (g, area.toFloat());
}

void Icon::setBounds (kra::Layout layout)
{
    bounds = juce::Rectangle<int> (layout.x, layout.y, layout.width, layout.height).toFloat();
}

} // namespace nrl
