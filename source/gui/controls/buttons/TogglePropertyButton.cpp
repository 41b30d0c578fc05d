/*
 * Keeps no state of its own: clicking writes the inverted property to the tree, and painting reads
 * it back to choose the arrow. The layout runs from left to right as icon square, title and rule.
 */
#include "TogglePropertyButton.h"

#include "gui/theme/Colours.h"

#include <NimbrelImages.h>

namespace nrl
{
TogglePropertyButton::TogglePropertyButton (juce::ValueTree treeToUse,
                                            const juce::Identifier& propertyToUse,
                                            const juce::String& textToUse)
    : tree (std::move (treeToUse)),
      property (propertyToUse),
      text (textToUse),
      collapsedIcon (NimbrelImages::arrow_right_svg, false),
      expandedIcon (NimbrelImages::arrow_down_svg, false)
{
    clickListener.onClick = [this] (const juce::ModifierKeys& mods)
    {
        if (mods.isLeftButtonDown())
            tree.setProperty (property, ! isToggled(), nullptr);
    };
}

TogglePropertyButton::~TogglePropertyButton() = default;

bool TogglePropertyButton::isToggled() const
{
    // A property that is not set reads as false, so the header starts collapsed.
    return (bool) tree.getProperty (property);
}

void TogglePropertyButton::paint (juce::Graphics& g)
{
    const auto w = getWidth();
    const auto h = getHeight();
    g.setColour (Colours::get (this, isMouseOver() ? Colours::Hover : Colours::Normal));

    const auto s = std::min (w, h);
    auto& icon = isToggled() ? expandedIcon : collapsedIcon;
    // The icon keeps 5 pixels free on each side, and the limit at 0 prevents negative sizes below
    // 10 pixels.
    icon.setBounds ({ 5, 5, std::max (s - 10, 0), std::max (h - 10, 0) });
    icon.paint (g);

    const auto textWidth = std::min (w - s, (int) std::ceil (g.getCurrentFont().getStringWidthFloat (text)));
    g.drawText (text, s, 0, textWidth, h, juce::Justification::left, true);

    // The gap before the rule shrinks with the space left. At width 100 and height 20, a 40 pixel
    // title starts the rule at 66; a 90 pixel title is cut to 80 and leaves no rule.
    const auto ruleStart = s + textWidth + std::min (6, w - s - textWidth);
    g.drawHorizontalLine (h / 2, (float) ruleStart, (float) w);
}

} // namespace nrl
