#include <gtest/gtest.h>

#include "FakeWindowManager.h"
#include "gui/theme/Colours.h"
#include "plugin/PluginEditor.h"
#include "support/DesktopWindows.h"
#include "support/Snapshots.h"
#include "support/TemporaryHome.h"

// JUCE's own Standalone window, as the app opens it, around the editor,
// with what the app includes before it.
#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_audio_utils/juce_audio_utils.h>
#include <juce_audio_plugin_client/Standalone/juce_StandaloneFilterWindow.h>

// The Standalone's window under window managers of the tests' own. A
// manager takes the whole X server over, so these run only on an X server
// of their own, which their CTest entry starts and announces through
// NIMBREL_PRIVATE_DISPLAY.
namespace
{
using nrltest::FakeWindowManager;

// The screen of the CTest entry, and a tiling manager's tile on it above a
// bar, as on a 1920 x 1200 desktop.
constexpr FakeWindowManager::Geometry Tile { 0, 0, 1920, 1178 };

class WindowManager : public testing::Test
{
protected:
    void SetUp() override
    {
        if (juce::SystemStats::getEnvironmentVariable ("NIMBREL_PRIVATE_DISPLAY", {}) != "1")
            GTEST_SKIP() << "takes the X server over: run through CTest, which gives it an X server of its own";

        ASSERT_TRUE (nrltest::prepareDesktopForWindows());
        // Below the tile: a control under the pointer would show its hover
        // popup in the pictures.
        nrltest::parkPointer (Tile.width - 5, Tile.height + 10);
    }

    void TearDown() override
    {
        window.reset();
        manager.reset();
        juce::Desktop::getInstance().setGlobalScaleFactor (1.0f);
        juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
    }

    void startManager (FakeWindowManager::Answer answer)
    {
        manager = std::make_unique<FakeWindowManager> (answer, Tile);
        ASSERT_TRUE (manager->isRunning()) << "another window manager runs on this X server";
    }

    /** Opens the Standalone's window, as the app does, and waits until the
        manager has mapped it. */
    void openWindow()
    {
        window = std::make_unique<juce::StandaloneFilterWindow> (
            "Nimbrel", juce::LookAndFeel::getDefaultLookAndFeel().findColour (juce::ResizableWindow::backgroundColourId),
            nullptr, false);
        window->setVisible (true);
        ASSERT_TRUE (dispatchUntil ([this] { return manager->getMappedWindows() > 0; }));
        ASSERT_NE (getEditor(), nullptr);
    }

    NimbrelAudioProcessorEditor* getEditor() const
    {
        auto* processor = window->getAudioProcessor();
        return dynamic_cast<NimbrelAudioProcessorEditor*> (processor != nullptr ? processor->getActiveEditor() : nullptr);
    }

    /** Runs the message loop until the condition holds, for at most 5 s. */
    template <typename Condition>
    static bool dispatchUntil (Condition condition)
    {
        const auto deadline = juce::Time::getMillisecondCounter() + 5000;

        while (! condition())
        {
            if (juce::Time::getMillisecondCounter() > deadline)
                return false;

            juce::MessageManager::getInstance()->runDispatchLoopUntil (10);
        }

        return true;
    }

    /** Lets the window and the manager answer each other for a while; the
        configure requests that came meanwhile. */
    int requestsOver (int milliseconds) const
    {
        const auto before = manager->getConfigureRequests();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
        return manager->getConfigureRequests() - before;
    }

    /** Lets the window and the manager answer each other until no request
        has come for half a second: the requests made until then, or -1 when
        they are still going after 5 s. A busy machine may keep the message
        loop from answering for a while, so a fixed wait would not do. */
    int requestsUntilQuiet() const
    {
        const auto before = manager->getConfigureRequests();
        const auto deadline = juce::Time::getMillisecondCounter() + 5000;

        while (requestsOver (500) != 0)
            if (juce::Time::getMillisecondCounter() > deadline)
                return -1;

        return manager->getConfigureRequests() - before;
    }

    /** The window's size as the X server has it. */
    juce::Rectangle<int> realSize() const
    {
        const auto geometry = nrltest::readWindowGeometry (window->getPeer()->getNativeHandle());
        return { geometry.width, geometry.height };
    }

    TemporaryHome home;
    std::unique_ptr<FakeWindowManager> manager;
    std::unique_ptr<juce::StandaloneFilterWindow> window;
};

// A tiling manager gives the window its tile and answers every request with
// the tile again. The window takes the tile after asking once; the editor
// keeps its own size and picture in it, and then nothing asks again.
TEST_F (WindowManager, ATilingManagersTileIsTakenWithoutALoop)
{
    home.writeSettings ({ { "Scale", "1.0" } });
    startManager (FakeWindowManager::Answer::imposeTile);
    openWindow();
    auto& editor = *getEditor();

    ASSERT_TRUE (dispatchUntil ([this] { return window->getWidth() == Tile.width && window->getHeight() == Tile.height; }))
        << window->getBounds().toString() << " after " << manager->getConfigureRequests() << " requests";
    ASSERT_GE (requestsUntilQuiet(), 0) << "the window and the manager go on resizing each other";
    EXPECT_LE (manager->getConfigureRequests(), 4) << "the window settles within a few requests";
    EXPECT_EQ (requestsOver (1000), 0) << "the window and the manager go on resizing each other";
    EXPECT_EQ (window->getBounds().getWidth(), Tile.width);

    // The panel at its own size, and nothing over it: the editor's picture
    // is the one it has at its own size.
    auto& panel = *editor.getChildComponent (0);
    EXPECT_EQ (panel.getBounds(), juce::Rectangle<int> (0, 0, 1000, 657)) << "the panel keeps its size";
    const auto picture = editor.createComponentSnapshot (editor.getLocalBounds(), true, 1.0f);
    nrltest::writeSnapshot (picture, "wm-editor-in-a-tile");
    const auto own = panel.createComponentSnapshot (panel.getLocalBounds(), true, 1.0f);
    EXPECT_EQ (nrltest::differingPixels (own, picture.getClippedImage (own.getBounds())), 0) << "the editor is not stretched";
    EXPECT_EQ (picture.getPixelAt (1400, 300), nrl::Colours::get (&editor, nrl::Colours::Background)) << "the ground around it";

    const auto limits = nrltest::readSizeLimits (window->getPeer()->getNativeHandle());
    ASSERT_TRUE (limits.has_value());
    EXPECT_EQ (juce::Rectangle<int> (limits->maxWidth, limits->maxHeight), realSize()) << "the hints tell the real size";

    // The editor's own size changes: the window asks for it, takes the tile
    // again and goes quiet.
    editor.getUiModel().setProperty (nrl::UiModel::LfoEditorExpanded, true, nullptr);
    const auto afterToggle = requestsUntilQuiet();
    EXPECT_GE (afterToggle, 0) << "after a section's toggle";
    EXPECT_LE (afterToggle, 4) << "after a section's toggle";
    EXPECT_EQ (requestsOver (1000), 0) << "after a section's toggle";
    EXPECT_EQ (editor.getChildComponent (0)->getBounds(), juce::Rectangle<int> (0, 0, 1000, 739));
    EXPECT_EQ (window->getBounds().getWidth(), Tile.width);

    editor.getUiModel().setProperty (nrl::UiModel::Scale, 1.5, nullptr);
    const auto afterZoom = requestsUntilQuiet();
    EXPECT_GE (afterZoom, 0) << "after a zoom";
    EXPECT_LE (afterZoom, 4) << "after a zoom";
    EXPECT_EQ (requestsOver (1000), 0) << "after a zoom";
    EXPECT_EQ (editor.getChildComponent (0)->getBounds(), juce::Rectangle<int> (0, 0, 1000, 739));
    EXPECT_NEAR (editor.getBoundsInParent().getWidth(), window->getContentComponent()->getWidth(), 1) << "it fills the tile";
}

// A manager that honours the size hints, as a floating one does: the window
// is exactly the editor's size, and the hints tell its real size, at every
// zoom and desktop scale.
TEST_F (WindowManager, AManagerThatHonoursTheHintsGetsTheEditorsSize)
{
    const struct
    {
        const char* zoom;
        float desktopScale;
    } cases[] = { { "1.0", 1.0f }, { "0.75", 1.0f }, { "1.25", 1.0f }, { "1.0", 1.5f }, { "0.75", 1.25f } };

    startManager (FakeWindowManager::Answer::honourHints);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.zoom) + " at desktop scale " + juce::String (c.desktopScale));
        home.writeSettings ({ { "Scale", c.zoom } });
        juce::Desktop::getInstance().setGlobalScaleFactor (c.desktopScale);
        openWindow();
        auto& editor = *getEditor();
        requestsOver (300);

        EXPECT_EQ (editor.getBounds().withZeroOrigin(), juce::Rectangle<int> (0, 0, 1000, 657));
        const auto content = window->getContentComponent()->getBounds();
        const auto shown = editor.getBoundsInParent();
        EXPECT_EQ (shown.getWidth(), content.getWidth()) << "the window fits the editor";
        EXPECT_EQ (shown.getBottom(), content.getHeight());

        const auto limits = nrltest::readSizeLimits (window->getPeer()->getNativeHandle());
        ASSERT_TRUE (limits.has_value());
        const auto real = realSize();
        EXPECT_EQ (juce::Rectangle<int> (limits->minWidth, limits->minHeight), real) << "the hints tell the real size";
        EXPECT_EQ (juce::Rectangle<int> (limits->maxWidth, limits->maxHeight), real);
        EXPECT_EQ (real.getWidth(), juce::roundToInt (window->getWidth() * c.desktopScale));

        window.reset();
        juce::Desktop::getInstance().setGlobalScaleFactor (1.0f);
    }
}

} // namespace
