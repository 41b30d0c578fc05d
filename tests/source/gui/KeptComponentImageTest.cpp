#include <gtest/gtest.h>

#include "gui/theme/KeptComponentImage.h"
#include "support/Snapshots.h"

#include <memory>

// A caption kept as an image over a background that changes must look as
// the caption painted directly does, after the background moves and after
// its look and feel's colours change, at whole and other scales.

namespace
{
/** A background that changes with every step, and a caption over it. */
struct CaptionOverWaves : juce::Component
{
    explicit CaptionOverWaves (bool kept)
    {
        setLookAndFeel (&lookAndFeel);
        caption.setText ("L3", juce::dontSendNotification);
        caption.setJustificationType (juce::Justification::centred);
        addAndMakeVisible (caption);
        setBounds (0, 0, 40, 36);
        caption.setBounds (7, 1, 25, 35);

        if (kept)
            caption.setCachedComponentImage (new nrl::KeptComponentImage (caption, [this] (std::vector<juce::int64>& state)
            {
                state.push_back ((juce::int64) caption.findColour (juce::Label::textColourId).getARGB());
            }));
    }

    ~CaptionOverWaves() override { setLookAndFeel (nullptr); }

    void paint (juce::Graphics& g) override
    {
        g.fillAll (juce::Colour (0xff202020));
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff6080a0), 0.0f, (float) step, juce::Colour (0x00000000), 40.0f, 36.0f, true));
        g.fillEllipse (2.5f + (float) step, 3.0f, 20.0f, 28.0f);
    }

    int step = 0;
    juce::LookAndFeel_V4 lookAndFeel;
    juce::Label caption;
};

TEST (KeptComponentImage, ACaptionLooksAsPaintedDirectlyWhateverChanges)
{
    for (const auto scale : { 1.0f, 2.0f, 1.5f })
    {
        SCOPED_TRACE (scale);
        CaptionOverWaves kept (true), direct (false);

        const auto steps = { "first paint", "background moved", "text colour changed", "background moved again" };
        int index = 0;

        for (const auto* step : steps)
        {
            SCOPED_TRACE (step);

            for (auto* view : { &kept, &direct })
            {
                if (index == 1 || index == 3)
                    view->step += 5;

                if (index == 2)
                    view->lookAndFeel.setColour (juce::Label::textColourId, juce::Colour (0xffe04020));

                view->repaint();
            }

            const auto a = kept.createComponentSnapshot (kept.getLocalBounds(), true, scale);
            const auto b = direct.createComponentSnapshot (direct.getLocalBounds(), true, scale);
            EXPECT_EQ (nrltest::differingPixels (a, b), 0);
            ++index;
        }
    }
}

} // namespace
