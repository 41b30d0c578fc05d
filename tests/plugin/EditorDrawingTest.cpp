#include <gtest/gtest.h>

#include "gui/DrawingEconomy.h"
#include "gui/popups/AboutPopup.h"
#include "gui/popups/ModulationsOverlay.h"
#include "gui/popups/PanelPopup.h"
#include "orv/TestFolder.h"
#include "plugin/PluginEditor.h"
#include "support/Snapshots.h"
#include "support/TemporaryHome.h"

#include <random>

// Drawing economically must not change a pixel: two editors on one
// processor, one drawing plainly and one economically, go through the same
// frames and their pictures are compared whole.

namespace
{
using nrl::DrawingEconomy;

enum class Popup
{
    None,
    About,
    Overlay
};

struct DrawingCase
{
    const char* name;
    bool expanded;
    float scale;
    Popup popup;
};

/** Sets the drawing way for its lifetime, then back to economical. */
struct ScopedEconomy
{
    explicit ScopedEconomy (DrawingEconomy economy) { nrl::setDrawingEconomy (economy); }
    ~ScopedEconomy() { nrl::setDrawingEconomy (DrawingEconomy::Economical); }
};

struct EditorPair
{
    explicit EditorPair (const DrawingCase& c)
    {
        const auto* expanded = c.expanded ? "1" : "0";
        home.writeSettings ({ { "LfoEditorExpanded", expanded }, { "TransformEditorExpanded", expanded }, { "Scale", "1" } });
        processor.prepareToPlay (48000.0, 256);

        for (const auto economy : { DrawingEconomy::Plain, DrawingEconomy::Economical })
        {
            ScopedEconomy scoped (economy);
            editors.push_back (std::make_unique<NimbrelAudioProcessorEditor> (processor));

            // JUCE's splash screen fades out on the real clock, at another
            // moment on each editor; neither picture holds it.
            for (auto* child : editors.back()->getChildren())
                if (dynamic_cast<juce::JUCESplashScreen*> (child) != nullptr)
                    child->setVisible (false);
        }
    }

    ~EditorPair()
    {
        clients.clear();
        editors.clear();
    }

    juce::Component& panelOf (NimbrelAudioProcessorEditor& editor)
    {
        for (auto* child : editor.getChildren())
            if (dynamic_cast<nrl::NimbrelEditor*> (child) != nullptr)
                return *child;

        return editor;
    }

    void open (Popup popup)
    {
        for (auto& editor : editors)
        {
            auto& client = *clients.emplace_back (std::make_unique<kra::PopupClient>());
            auto& panel = panelOf (*editor);
            client.host = editor.get();

            if (popup == Popup::About)
                nrl::AboutPopup::open (client, panel, *editor, juce::ModifierKeys::leftButtonModifier);
            else if (popup == Popup::Overlay)
                nrl::showCentredPopup (client, std::make_unique<nrl::ModulationsOverlay> (*editor, client), panel, panel.getWidth(),
                                       panel.getHeight(), false);
        }
    }

    /** A block of noise, then the models' timers until both editors show
        what the processor published. */
    ::testing::AssertionResult nextBlock()
    {
        juce::AudioBuffer<float> buffer (2, 256);

        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < 256; ++i)
                buffer.setSample (channel, i, uniform (random));

        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);

        if (orvtest::pumpUntil ([this] { return synced(); }, 5000))
            return ::testing::AssertionSuccess();

        return ::testing::AssertionFailure() << "the models never caught up with the processor";
    }

    bool synced()
    {
        nrl::MonoModulators::ValueTable mono {};
        processor.fillMonoModulationValueTable (mono);
        nrl::PolyModulators::ValueTable initial {}, transformed {};
        const auto* voiceCount = processor.findParameter ("VoiceCount");

        for (auto& editor : editors)
        {
            if ((double) editor->getParameterModel().getProperty ("VoiceCount") != (double) voiceCount->getValue())
                return false;

            for (std::size_t k = 0; k < mono.size(); ++k)
                if ((double) editor->getMonoModulatorsModel().getProperty (juce::String ((int) k)) != (double) mono[k])
                    return false;

            for (const auto& entry : nrl::PolyModulators::IdNames)
            {
                processor.fillInitialPolyModulationValueTable (initial, entry.id);
                processor.fillTransformedPolyModulationValueTable (transformed, entry.id);
                const auto row = nrl::PolyModulators::indexOf (entry.id);
                auto& access = editor->getVectorSpaceAccess();

                if (! std::equal (initial[row].begin(), initial[row].end(), access.readInitial (entry.id).begin())
                    || ! std::equal (transformed[row].begin(), transformed[row].end(), access.readTransformed (entry.id).begin()))
                    return false;
            }
        }

        return true;
    }

    TemporaryHome home;
    NimbrelAudioProcessor processor;
    /** Plain first, economical second. */
    std::vector<std::unique_ptr<NimbrelAudioProcessorEditor>> editors;
    std::vector<std::unique_ptr<kra::PopupClient>> clients;
    std::mt19937 random { 11 };
    std::uniform_real_distribution<float> uniform { -0.5f, 0.5f };
};

struct Difference
{
    int pixels = 0;
    int largest = 0;
};

Difference compare (const juce::Image& a, const juce::Image& b)
{
    Difference d;

    for (int y = 0; y < a.getHeight(); ++y)
    {
        for (int x = 0; x < a.getWidth(); ++x)
        {
            const auto p = a.getPixelAt (x, y);
            const auto q = b.getPixelAt (x, y);
            const auto channel = std::max ({ std::abs (p.getRed() - q.getRed()), std::abs (p.getGreen() - q.getGreen()),
                                             std::abs (p.getBlue() - q.getBlue()), std::abs (p.getAlpha() - q.getAlpha()) });

            if (channel > 0)
            {
                ++d.pixels;
                d.largest = std::max (d.largest, channel);
            }
        }
    }

    return d;
}

/** Gathers what a component and its children ask to repaint, in its own
    coordinates; it never paints, so only for a component that is not a
    child (a snapshot paints the component itself, not its cached image). */
class RepaintRecorder : public juce::CachedComponentImage
{
public:
    RepaintRecorder (juce::Component& componentToUse, juce::RectangleList<int>& regionToUse)
        : component (componentToUse),
          region (regionToUse)
    {
    }

    void paint (juce::Graphics&) override {}
    bool invalidateAll() override { return invalidate (component.getLocalBounds()); }
    void releaseResources() override {}

    bool invalidate (const juce::Rectangle<int>& area) override
    {
        region.add (area);
        return true;
    }

private:
    juce::Component& component;
    juce::RectangleList<int>& region;
};

class EditorDrawing : public testing::TestWithParam<DrawingCase>
{
};

TEST_P (EditorDrawing, EconomicalPicturesEqualPlainOnesFrameByFrame)
{
    const auto& c = GetParam();
    EditorPair pair (c);
    pair.open (c.popup);
    ASSERT_EQ (pair.editors[0]->getHeight(), c.expanded ? 920 : 657);

    // A block moves voices; frames without one let them hold still, long
    // enough for what does not flicker to go beneath the views and, with
    // the next block, to come back out.
    constexpr bool blockBefore[] = { true, true, true, false, false, false, true, true };
    constexpr int frames = (int) std::size (blockBefore);

    for (int frame = 0; frame < frames; ++frame)
    {
        SCOPED_TRACE (frame);

        if (blockBefore[frame])
        {
            ASSERT_TRUE (pair.nextBlock());
        }
        std::vector<juce::Image> pictures;

        for (const auto economy : { DrawingEconomy::Plain, DrawingEconomy::Economical })
        {
            ScopedEconomy scoped (economy);
            auto& editor = *pair.editors[economy == DrawingEconomy::Plain ? 0 : 1];
            editor.getFrameClock().tick();
            pictures.push_back (editor.createComponentSnapshot (editor.getLocalBounds(), true, c.scale));
        }

        ASSERT_EQ (pictures[0].getBounds(), pictures[1].getBounds());
        const auto difference = compare (pictures[0], pictures[1]);
        EXPECT_EQ (difference.pixels, 0) << "largest difference " << difference.largest;

        if (frame == frames - 1)
            nrltest::writeSnapshot (pictures[1], juce::String ("editor-drawing-") + c.name);
    }
}

// What a window shows after the economical repaints equals a fresh picture:
// every pixel that differs from one frame to the next lies in an area that
// was asked to be repainted in between, in frames where the voices moved
// and in frames where only the glow flickered. (The comparison above paints whole
// pictures, so it cannot see a repaint that is missing.)
TEST_P (EditorDrawing, EveryPixelThatChangesLiesWhereARepaintWasAskedFor)
{
    const auto& c = GetParam();
    // Before the editors: they still repaint while they go.
    juce::RectangleList<int> region;
    EditorPair pair (c);
    auto& editor = *pair.editors[1];
    editor.setVisible (true);
    editor.setCachedComponentImage (new RepaintRecorder (editor, region));
    pair.open (c.popup);

    juce::Image previous;
    long changed = 0;

    // Every other frame without a block: nothing moves but the glow.
    for (int frame = 0; frame < 8; ++frame)
    {
        SCOPED_TRACE (frame);

        if (frame % 2 == 0)
        {
            ASSERT_TRUE (pair.nextBlock());
        }

        editor.getFrameClock().tick();

        const auto asked = region;
        region.clear();
        const auto picture = editor.createComponentSnapshot (editor.getLocalBounds(), true, c.scale);

        if (previous.isValid())
        {
            int outside = 0;
            juce::Rectangle<int> box;

            for (int y = 0; y < picture.getHeight(); ++y)
            {
                for (int x = 0; x < picture.getWidth(); ++x)
                {
                    if (picture.getPixelAt (x, y) == previous.getPixelAt (x, y))
                        continue;

                    ++changed;

                    if (! asked.containsPoint ((int) ((float) x / c.scale), (int) ((float) y / c.scale)))
                    {
                        ++outside;
                        box = box.getUnion ({ x, y, 1, 1 });
                    }
                }
            }

            EXPECT_EQ (outside, 0) << "within " << box.toString() << ": changed pixels outside every repainted area, which the window would not show";
            EXPECT_LT (asked.getBounds().getWidth() * asked.getBounds().getHeight(), 0 + editor.getWidth() * editor.getHeight())
                << "each frame repaints less than the whole editor";
        }

        previous = picture;
    }

    EXPECT_GT (changed, 0) << "the frames moved something";
}

// What the window holds after each frame's repaint equals the plain
// picture of that frame. The window keeps its pixels between frames and,
// as JUCE's Linux window does, clears and paints only the rectangles asked
// for, all in one paint clipped to them; so a part of the economical
// drawing that paints otherwise within a clip than over the whole editor
// (a blit cut short, a calm area that is not) shows here, where the
// comparison above, painting whole pictures, cannot see it.
TEST_P (EditorDrawing, TheWindowAfterEachRepaintShowsThePlainPicture)
{
    const auto& c = GetParam();
    juce::RectangleList<int> region;
    EditorPair pair (c);
    auto& plain = *pair.editors[0];
    auto& economical = *pair.editors[1];
    economical.setVisible (true);
    economical.setCachedComponentImage (new RepaintRecorder (economical, region));
    pair.open (c.popup);

    juce::Image window (juce::Image::ARGB, juce::roundToInt ((float) economical.getWidth() * c.scale),
                        juce::roundToInt ((float) economical.getHeight() * c.scale), true);
    region.add (economical.getLocalBounds());
    juce::RectangleList<int> seams;

    // A block before the frame moves the voices; one that lands between
    // the frame and the paint (the models poll on timers of their own)
    // makes the paint draw points other than those the frame asked to
    // repaint for: that frame the window shows some of each, and the next
    // one must have put it right.
    enum Block
    {
        None,
        Before,
        Late
    };

    constexpr Block blocks[] = { Before, Before, None, None, None, Before, Late, None, Late, Before, None };

    for (int frame = 0; frame < (int) std::size (blocks); ++frame)
    {
        SCOPED_TRACE (frame);

        if (blocks[frame] == Before)
        {
            ASSERT_TRUE (pair.nextBlock());
        }

        {
            ScopedEconomy scoped (DrawingEconomy::Plain);
            plain.getFrameClock().tick();
        }
        {
            ScopedEconomy scoped (DrawingEconomy::Economical);
            economical.getFrameClock().tick();
        }

        if (blocks[frame] == Late)
        {
            ASSERT_TRUE (pair.nextBlock());
        }

        juce::Image picture;
        {
            ScopedEconomy scoped (DrawingEconomy::Plain);
            picture = plain.createComponentSnapshot (plain.getLocalBounds(), true, c.scale);
        }

        ScopedEconomy scoped (DrawingEconomy::Economical);
        juce::RectangleList<int> asked;

        for (const auto& r : region)
            asked.add (r * c.scale);

        region.clear();

        for (const auto& r : asked)
            window.clear (r);

        {
            juce::LowLevelGraphicsSoftwareRenderer context (window, {}, asked);
            context.addTransform (juce::AffineTransform::scale (c.scale));
            juce::Graphics g (context);
            economical.paintEntireComponent (g, true);
        }

        ASSERT_EQ (picture.getBounds(), window.getBounds());

        if (blocks[frame] == Late)
            continue;

        // JUCE's renderer moves every edge of a path beyond a clip's right
        // side to just inside it, so a shape that a repainted rectangle's
        // right side cuts through comes out up to two steps off in that
        // rectangle's last column, whoever draws it; the pixel keeps that
        // until it is repainted.
        for (const auto& r : asked)
            seams.add (r.withLeft (r.getRight() - 1));

        int elsewhere = 0, seam = 0, largestAtSeam = 0;

        for (int y = 0; y < window.getHeight(); ++y)
        {
            for (int x = 0; x < window.getWidth(); ++x)
            {
                const auto p = picture.getPixelAt (x, y);
                const auto q = window.getPixelAt (x, y);

                if (p == q)
                    continue;

                const auto atSeam = seams.containsPoint (x, y);
                const auto channel = std::max ({ std::abs (p.getRed() - q.getRed()), std::abs (p.getGreen() - q.getGreen()),
                                                 std::abs (p.getBlue() - q.getBlue()), std::abs (p.getAlpha() - q.getAlpha()) });
                ++(atSeam ? seam : elsewhere);

                if (atSeam)
                    largestAtSeam = std::max (largestAtSeam, channel);
            }
        }

        EXPECT_EQ (elsewhere, 0) << "pixels that differ away from every repaint's right edge";
        EXPECT_LE (largestAtSeam, 2) << seam << " pixels at a repaint's right edge";
    }
}

INSTANTIATE_TEST_SUITE_P (
    Editor,
    EditorDrawing,
    testing::Values (DrawingCase { "Collapsed", false, 1.0f, Popup::None },
                     DrawingCase { "Expanded", true, 1.0f, Popup::None },
                     DrawingCase { "CollapsedAtTwice", false, 2.0f, Popup::None },
                     DrawingCase { "ExpandedAtTwice", true, 2.0f, Popup::None },
                     DrawingCase { "ExpandedWithTheAboutPopup", true, 1.0f, Popup::About },
                     DrawingCase { "CollapsedWithTheModulationsOverlay", false, 1.0f, Popup::Overlay },
                     DrawingCase { "ExpandedWithTheModulationsOverlay", true, 1.0f, Popup::Overlay }),
    [] (const auto& info) { return std::string (info.param.name); });

} // namespace
