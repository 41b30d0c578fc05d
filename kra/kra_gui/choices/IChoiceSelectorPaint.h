#pragma once

namespace kra
{
/** The paint hooks of a choice selector, overridden for a product's look. */
class IChoiceSelectorPaint
{
public:
    virtual ~IChoiceSelectorPaint() = default;

    virtual void paintBackground (juce::Graphics& g, juce::Rectangle<float> area) = 0;
    virtual void paintSelectorButton (juce::Graphics& g,
                                      juce::Rectangle<float> area,
                                      const juce::String& text,
                                      bool isMouseOver,
                                      bool isSelected) = 0;
};

} // namespace kra
