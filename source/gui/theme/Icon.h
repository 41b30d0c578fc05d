#pragma once

#include <kra_gui/kra_gui.h>

namespace nrl
{
/** An embedded SVG image as one outline, scaled into a rectangle and
    filled or stroked in the graphics context's current colour. The image's
    offset inside its view box counts as a margin on both sides. */
class Icon
{
public:
    /** svgText: an embedded SVG document. */
    Icon (const char* svgText, bool stroke);
    ~Icon();

    void paint (juce::Graphics& g) const;
    void paint (juce::Graphics& g, juce::Rectangle<float> area);
    void paint (juce::Graphics& g, juce::Rectangle<int> area);
    void setBounds (kra::Layout layout);

    /** Where paint(g) draws the outline; identity when nothing fits. */
    juce::AffineTransform getTransform() const;

private:
    juce::Rectangle<float> bounds;
    std::unique_ptr<juce::XmlElement> document;
    std::unique_ptr<juce::Drawable> drawable;
    juce::Path outline;
    bool stroke = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Icon)
};

} // namespace nrl
