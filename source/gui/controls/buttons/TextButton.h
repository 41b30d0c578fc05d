#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace nrl
{
/** A button that shows its text in the drop-down look; the owner sets the
    text. */
class TextButton : public juce::Button
{
public:
    TextButton();
    ~TextButton() override;

    void paintButton (juce::Graphics& g, bool isHighlighted, bool isDown) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TextButton)
};

} // namespace nrl
