#pragma once

#include "gui/theme/Icon.h"

namespace nrl
{
/** A button that shows an embedded SVG icon over its whole area, in the
    text colour (hover and disabled included). */
class IconButton : public juce::Button
{
public:
    explicit IconButton (const char* svgText);
    ~IconButton() override;

    void paintButton (juce::Graphics& g, bool isHighlighted, bool isDown) override;

private:
    Icon icon;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (IconButton)
};

} // namespace nrl
