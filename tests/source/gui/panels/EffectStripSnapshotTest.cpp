#include <gtest/gtest.h>

#include "gui/panels/NimbrelEditor.h"
#include "gui/theme/Colours.h"
#include "orv/TestFolder.h"
#include "plugin/PluginEditor.h"
#include "support/Snapshots.h"
#include "support/TemporaryHome.h"

namespace
{
using Type = nrl::IEffectProcessor::Type;

// The whole editor with all six effect types across the slots, three at a
// time, for people to look at: build/.../snapshots/effects-1.png and
// effects-2.png.
TEST (EffectStrip, SnapshotsWithEverySlotType)
{
    const Type loads[][3] = {
        { Type::Delay, Type::Diffuser, Type::Balance },
        { Type::Allpass, Type::Distortion, Type::Filter },
    };

    for (std::size_t n = 0; n < std::size (loads); ++n)
    {
        SCOPED_TRACE (n);
        TemporaryHome home;
        NimbrelAudioProcessor processor;
        const char* ids[] = { "ProcessorType1", "ProcessorType2", "ProcessorType3" };

        for (std::size_t slot = 0; slot < 3; ++slot)
            processor.findParameter (ids[slot])->setValueNotifyingHost ((float) loads[n][slot] / 6.0f);

        NimbrelAudioProcessorEditor editor (processor);
        auto* panel = dynamic_cast<nrl::NimbrelEditor*> (editor.getChildComponent (0));
        ASSERT_NE (panel, nullptr);

        // The strip shows the types once the parameter model has polled.
        auto* strip = dynamic_cast<nrl::ProcessorEditor*> (panel->getChildComponent (panel->getNumChildComponents() - 1));
        ASSERT_NE (strip, nullptr);
        const auto loaded = [&]
        {
            for (int slot = 0; slot < 3; ++slot)
                if (dynamic_cast<nrl::ProcessorEditor::NoneEditor*> (strip->getSection (slot).editor.get()) != nullptr)
                    return false;

            return true;
        };

        ASSERT_TRUE (orvtest::pumpUntil (loaded, 1000));
        EXPECT_EQ (strip->getBounds(), panel->getAreas().effectStrip);
        EXPECT_EQ (&strip->getLookAndFeel(), &panel->getEffectLookAndFeel());

        const auto image = nrltest::snapshot (editor);
        nrltest::writeSnapshot (image, "effects-" + juce::String (n + 1));

        // The strip's gradient runs from the theme's background at its top
        // left to the same colour darkened at its bottom right (whose corner
        // JUCE's splash covers); the tabs' shadows are too faint to count.
        const auto top = strip->getY();
        const auto background = nrl::Colours::get (strip, nrl::Colours::Background);
        const auto darkened = nrl::Colours::scaled (background, 0.7142857f);
        const auto gradientAt = [&] (int x, int y)
        {
            const auto along = ((float) x + 0.5f) * 1000.0f + ((float) y + 0.5f) * 170.0f;
            return background.interpolatedWith (darkened, along / (1000.0f * 1000.0f + 170.0f * 170.0f));
        };

        for (const auto& [x, y] : { std::pair { 1, 1 }, std::pair { 334, 100 }, std::pair { 640, 167 } })
            EXPECT_TRUE (nrltest::sameColour (image.getPixelAt (x, top + y), gradientAt (x, y), 3))
                << x << ", " << y << ": " << image.getPixelAt (x, top + y).toString() << " expected " << gradientAt (x, y).toString();

        // Between the tabs and the arrows, the gap shows the strip itself.
        const auto gap = image.getPixelAt (334, top + 20);
        EXPECT_FALSE (nrltest::sameColour (image.getPixelAt (100, top + 20), gap, 3)) << "the first tab is drawn";

        // Every arrow draws its icon inside its 25-pixel square.
        for (const auto& [x, y] : { std::pair { 306, 42 }, std::pair { 337, 42 }, std::pair { 637, 42 }, std::pair { 668, 42 } })
        {
            bool drawn = false;
            const auto plain = image.getPixelAt (x + 24, top + y + 24);

            for (int dy = 0; dy < 25 && ! drawn; ++dy)
                for (int dx = 0; dx < 25 && ! drawn; ++dx)
                    drawn = ! nrltest::sameColour (image.getPixelAt (x + dx, top + y + dy), plain, 20);

            EXPECT_TRUE (drawn) << x;
        }
    }
}

TEST (EffectStrip, EmptySlotsShowTheirCaptionCentredInTheNormalColour)
{
    TemporaryHome home;
    NimbrelAudioProcessor processor;

    for (const auto* id : { "ProcessorType1", "ProcessorType2", "ProcessorType3" })
        processor.findParameter (id)->setValueNotifyingHost (0.0f);

    NimbrelAudioProcessorEditor editor (processor);
    auto* panel = dynamic_cast<nrl::NimbrelEditor*> (editor.getChildComponent (0));
    ASSERT_NE (panel, nullptr);
    auto* stripEditor = dynamic_cast<nrl::ProcessorEditor*> (panel->getChildComponent (panel->getNumChildComponents() - 1));
    ASSERT_NE (stripEditor, nullptr);
    ASSERT_TRUE (orvtest::pumpUntil ([&]
    {
        for (int slot = 0; slot < 3; ++slot)
            if (dynamic_cast<nrl::ProcessorEditor::NoneEditor*> (stripEditor->getSection (slot).editor.get()) == nullptr)
                return false;
        return true;
    }, 10000));
    const auto image = nrltest::snapshot (editor);
    nrltest::writeSnapshot (image, "effects-empty");

    // The caption's pixels in the theme colour lie around the middle of the
    // slot's editor area, and only there.
    const auto normal = panel->getEffectLookAndFeel().findColour (nrl::Colours::Normal);
    const auto strip = panel->getAreas().effectStrip;

    for (const auto& area : { juce::Rectangle<int> (6, 42, 325, 122), juce::Rectangle<int> (337, 42, 325, 122) })
    {
        const auto editorArea = area + strip.getPosition();
        juce::Rectangle<int> lit;

        for (int y = editorArea.getY() + 25; y < editorArea.getBottom(); ++y)
            for (int x = editorArea.getX(); x < editorArea.getRight(); ++x)
                if (nrltest::sameColour (image.getPixelAt (x, y), normal, 12))
                    lit = lit.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : lit.getUnion ({ x, y, 1, 1 });

        ASSERT_FALSE (lit.isEmpty()) << area.toString();
        EXPECT_NEAR (lit.getCentreX(), editorArea.getCentreX(), 2) << lit.toString();
        EXPECT_NEAR (lit.getCentreY(), editorArea.getCentreY(), 3) << lit.toString();
        EXPECT_LT (lit.getWidth(), 150) << lit.toString();
    }
}

} // namespace
