#pragma once

#include "gui/theme/Icon.h"

namespace nrl
{
/** The product logo in the header, filled in the normal theme colour over
    the whole button. Clicks are its owner's to listen for. */
class LogoButton : public juce::Component
{
public:
    LogoButton();
    ~LogoButton() override;

    void paint (juce::Graphics& g) override;

private:
    Icon icon;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LogoButton)
};

} // namespace nrl
