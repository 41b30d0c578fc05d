#include <gtest/gtest.h>

#include "gui/controls/sliders/VoiceCountSlider.h"
#include "gui/popups/AboutPopup.h"
#include "gui/theme/Colours.h"
#include "orv/TestFolder.h"
#include "plugin/PluginEditor.h"
#include "support/DesktopWindows.h"
#include "support/FakePlayHead.h"
#include "support/Snapshots.h"
#include "support/TemporaryHome.h"

namespace
{
using nrl::UiModel;

/** A processor and a home folder with the given settings; the editor is
    opened on request. */
struct EditorFixture
{
    explicit EditorFixture (std::initializer_list<std::pair<const char*, const char*>> settings = {})
    {
        if (settings.size() > 0)
            home.writeSettings (settings);
    }

    NimbrelAudioProcessorEditor& open()
    {
        editor = std::make_unique<NimbrelAudioProcessorEditor> (processor);
        return *editor;
    }

    TemporaryHome home;
    NimbrelAudioProcessor processor;
    std::unique_ptr<NimbrelAudioProcessorEditor> editor;
};

TEST (PluginEditor, WindowHeightFollowsTheStoredSections)
{
    const struct
    {
        const char* lfo;
        const char* transform;
        int height;
    } cases[] = {
        { nullptr, nullptr, 657 }, // no settings file
        { "1", "1", 920 },
        { "1", "0", 739 },
        { "0", "1", 838 },
        { "0", "0", 657 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.height);
        EditorFixture fixture;

        if (c.lfo != nullptr)
            fixture.home.writeSettings ({ { "LfoEditorExpanded", c.lfo }, { "TransformEditorExpanded", c.transform } });

        auto& editor = fixture.open();
        EXPECT_EQ (editor.getWidth(), 1000);
        EXPECT_EQ (editor.getHeight(), c.height);
    }
}

TEST (PluginEditor, TogglingASectionResizesAndIsRemembered)
{
    EditorFixture fixture ({ { "TransformEditorExpanded", "1" } });
    auto& editor = fixture.open();
    auto ui = editor.getUiModel();

    ui.setProperty (UiModel::LfoEditorExpanded, true, nullptr);
    EXPECT_EQ (editor.getBounds().getHeight(), 920);
    EXPECT_EQ (fixture.home.readSetting ("LfoEditorExpanded"), "1");

    ui.setProperty (UiModel::LfoEditorExpanded, false, nullptr);
    EXPECT_EQ (editor.getHeight(), 838);
    EXPECT_EQ (editor.getWidth(), 1000);
    EXPECT_EQ (fixture.home.readSetting ("LfoEditorExpanded"), "0");
}

float transformScale (const juce::Component& component)
{
    return component.getTransform().mat00;
}

TEST (PluginEditor, ScaleIsTheHostsTimesTheZoom)
{
    EditorFixture fixture ({ { "Scale", "0.75" } });
    auto& editor = fixture.open();
    EXPECT_FLOAT_EQ (transformScale (editor), 0.75f);

    editor.setScaleFactor (1.5f);
    EXPECT_FLOAT_EQ (transformScale (editor), 1.125f);

    // A new zoom applies with the host's scale, without a call from the host.
    editor.getUiModel().setProperty (UiModel::Scale, 1.0, nullptr);
    EXPECT_FLOAT_EQ (transformScale (editor), 1.5f);
    EXPECT_EQ (fixture.home.readSetting ("Scale"), "1.0");
}

TEST (PluginEditor, ADamagedZoomNeverReachesTheTransform)
{
    const auto fallback = (float) UiModel::getDefaultScale (UiModel::getMainDisplayHeight());

    for (const auto* stored : { "abc", "nan", "-inf", "0", "3", "1e400" })
    {
        SCOPED_TRACE (stored);
        EditorFixture fixture ({ { "Scale", stored } });
        auto& editor = fixture.open();
        EXPECT_FLOAT_EQ (transformScale (editor), fallback);

        editor.getUiModel().setProperty (UiModel::Scale, stored, nullptr);
        EXPECT_FLOAT_EQ (transformScale (editor), fallback);
    }

    // Kept: inside the range, though no menu entry offers it.
    EditorFixture fixture ({ { "Scale", "1.1" } });
    EXPECT_FLOAT_EQ (transformScale (fixture.open()), 1.1f);
}

TEST (PluginEditor, ADamagedThemeKeepsTheDefault)
{
    const struct
    {
        const char* stored;
        const char* theme;
    } cases[] = {
        { "ffa66643", "ffa66643" },
        { "#FF425C7F", "#FF425C7F" },
        { "zzz", "ff642b36" },
        { "7f425c7f", "ff642b36" }, // not opaque
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.stored);
        EditorFixture fixture ({ { "ThemeColour", c.stored } });
        EXPECT_EQ (fixture.open().getUiModel().getProperty (UiModel::ThemeColour).toString(), c.theme);
    }
}

TEST (PluginEditor, CountsItselfWhileOpen)
{
    EditorFixture fixture;
    auto& counter = fixture.processor.getEditorCounter();
    const auto before = counter.load();

    fixture.open();
    EXPECT_EQ (counter.load(), before + 1);

    {
        NimbrelAudioProcessorEditor second (fixture.processor);
        EXPECT_EQ (counter.load(), before + 2);
    }

    fixture.editor.reset();
    EXPECT_EQ (counter.load(), before);
}

TEST (PluginEditor, NamesTheWrapperTheProcessorRunsIn)
{
    EditorFixture fixture;
    const auto ui = fixture.open().getUiModel();

    // Built directly, as by a host adapter that sets no wrapper type.
    EXPECT_EQ (ui.getProperty (UiModel::WrapperTypeDesc).toString(), "Undefined");
    EXPECT_EQ ((int) ui.getProperty (UiModel::WrapperType), 0);
}

// A processor made as the VST3 wrapper makes it (the wrapper type set for
// the next new plug-in and as the host type): the about panel names the
// wrapper and shows the trademark notice. The hosted VST3 test cannot reach
// the module's components, so this stands in for it there.
TEST (PluginEditor, TheAboutPanelUnderTheVst3WrapperShowsItsTexts)
{
    TemporaryHome home;
    const auto previous = juce::PluginHostType::jucePlugInClientCurrentWrapperType;
    juce::PluginHostType::jucePlugInClientCurrentWrapperType = juce::AudioProcessor::wrapperType_VST3;
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_VST3);
    std::unique_ptr<juce::AudioProcessor> processor (createPluginFilter());
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Undefined);
    juce::PluginHostType::jucePlugInClientCurrentWrapperType = previous;
    ASSERT_EQ (processor->wrapperType, juce::AudioProcessor::wrapperType_VST3);

    {
        auto editor = std::make_unique<NimbrelAudioProcessorEditor> (dynamic_cast<NimbrelAudioProcessor&> (*processor));
        const auto ui = editor->getUiModel();
        EXPECT_EQ (ui.getProperty (UiModel::WrapperTypeDesc).toString(), "VST3");
        EXPECT_EQ ((int) ui.getProperty (UiModel::WrapperType), 2);

        kra::PopupClient popup;
        nrl::AboutPopup::open (popup, *editor, *editor, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier));
        nrl::AboutPopup* about = nullptr;
        for (auto* child : editor->getChildren())
            if (auto* found = dynamic_cast<nrl::AboutPopup*> (child))
                about = found;
        ASSERT_NE (about, nullptr);

        EXPECT_TRUE (about->getTrademarkLabel().isVisible());
        EXPECT_EQ (about->getTrademarkLabel().getText(), "VST is a registered trademark of Steinberg Media Technologies GmbH");
        EXPECT_TRUE (about->getInfoLabel().getText().endsWith (" / VST3")) << about->getInfoLabel().getText();
        EXPECT_EQ (about->getLinkButton().getButtonText(), nrl::AboutPopup::RightsLine);

        popup.destroy();
        editor.reset();
    }
}

TEST (PluginEditor, GivesEveryRegisteredParameterOnceInIdentifierOrder)
{
    EditorFixture fixture;
    nrl::IComponentData& data = fixture.open();
    const auto ids = data.getParameterIds();

    ASSERT_FALSE (ids.empty());
    EXPECT_EQ (ids, data.getParameterIds());

    for (std::size_t i = 0; i < ids.size(); ++i)
    {
        ASSERT_NE (data.getParameter (ids[i]), nullptr) << ids[i].toString();

        if (i > 0)
        {
            EXPECT_LT (ids[i - 1].toString().compare (ids[i].toString()), 0);
        }
    }

    const auto position = [&] (const char* id) { return std::find (ids.begin(), ids.end(), juce::Identifier (id)) - ids.begin(); };
    EXPECT_LT (position ("Bypass"), position ("VoiceCount"));
    EXPECT_EQ (data.getParameter ("NoSuch_Parameter"), nullptr);
}

TEST (PluginEditor, TreesAreTheLiveModels)
{
    EditorFixture fixture;
    nrl::IComponentData& data = fixture.open();

    auto listened = data.getUiModel();
    struct Seen : juce::ValueTree::Listener
    {
        void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier& property) override { last = property; }
        juce::Identifier last;
    } seen;
    listened.addListener (&seen);

    data.getUiModel().setProperty (UiModel::Tooltip, "hello", nullptr);
    EXPECT_EQ (seen.last, UiModel::Tooltip);
    listened.removeListener (&seen);

    EXPECT_EQ (data.getParameterModel().getType().toString(), "ParameterValuesModel");
    EXPECT_EQ (data.getMonoModulatorsModel().getType().toString(), "NimbrelMonoModulatorsModel");
    EXPECT_EQ (data.getModulationsModel().getType().toString(), "ModulationsModel");
}

TEST (PluginEditor, VectorSpaceViewsShowThePublishedPoints)
{
    EditorFixture fixture;
    auto& processor = fixture.processor;
    processor.findParameter ("VoiceCount")->setValueNotifyingHost (0.0f); // one voice
    processor.prepareToPlay (48000.0, 256);

    auto& editor = fixture.open();
    juce::AudioBuffer<float> buffer (2, 256);
    buffer.clear();
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);

    auto& access = editor.getVectorSpaceAccess();
    nrl::PolyModulators::ValueTable published {};
    processor.fillTransformedPolyModulationValueTable (published, nrl::PolyModulatorId::VectorSpace1X);
    processor.fillInitialPolyModulationValueTable (published, nrl::PolyModulatorId::VectorSpace2Y);

    // The next tick of the poly model reads what this block published.
    const auto showsPublished = [&]
    {
        const auto shown = access.readTransformed (nrl::PolyModulatorId::VectorSpace1X);
        const auto shownInitial = access.readInitial (nrl::PolyModulatorId::VectorSpace2Y);
        return std::equal (shown.begin(), shown.end(), published[0].begin())
            && std::equal (shownInitial.begin(), shownInitial.end(), published[3].begin());
    };
    EXPECT_TRUE (orvtest::pumpUntil (showsPublished, 10000));

    const auto transformed = access.readTransformed (nrl::PolyModulatorId::VectorSpace1X);
    const auto initial = access.readInitial (nrl::PolyModulatorId::VectorSpace2Y);
    ASSERT_EQ (transformed.size(), 16u);
    ASSERT_EQ (initial.size(), 16u);

    for (std::size_t voice = 0; voice < 16; ++voice)
    {
        EXPECT_EQ (transformed[voice], published[0][voice]) << voice;
        EXPECT_EQ (initial[voice], published[3][voice]) << voice;
    }

    // Identifiers past the table read the first row.
    for (const auto id : { 6, 7 })
    {
        const auto beyond = access.readTransformed ((nrl::PolyModulatorId) id);
        EXPECT_EQ (beyond.data(), transformed.data());
        EXPECT_EQ (access.readInitial ((nrl::PolyModulatorId) id).data(), access.readInitial ({}).data());
    }
}

/** A popup that calls into the editor's models when it goes. */
struct ModelTouchingPopup : juce::Component
{
    explicit ModelTouchingPopup (nrl::IComponentData& dataToUse) : data (dataToUse) {}
    ~ModelTouchingPopup() override { data.getUiModel().setProperty (UiModel::Tooltip, "", nullptr); }
    nrl::IComponentData& data;
};

TEST (PluginEditor, ClosingWithAPopupOpenTouchesNoFreedModel)
{
    EditorFixture fixture;
    auto& editor = fixture.open();

    const auto popup = editor.createPopup();
    editor.setPopupComponent (popup, std::make_unique<ModelTouchingPopup> (editor));
    editor.setRelativeComponent (popup, editor, false);
    editor.resizePopup (popup, 200, 100);
    editor.showPopup (popup);
    ASSERT_TRUE (editor.isValid (popup));

    // The sanitizer build reports a use of a freed model here if the popup
    // outlives them.
    fixture.editor.reset();
    EXPECT_EQ (fixture.processor.getEditorCounter().load(), 0);
}

/** The shell's own children, without JUCE's splash overlay. */
std::vector<juce::Component*> ownChildren (juce::Component& editor)
{
    std::vector<juce::Component*> children;

    for (auto* child : editor.getChildren())
        if (dynamic_cast<juce::JUCESplashScreen*> (child) == nullptr)
            children.push_back (child);

    return children;
}

TEST (PluginEditor, TheMainPanelIsTheOnlyChildAndFillsIt)
{
    EditorFixture fixture ({ { "LfoEditorExpanded", "1" }, { "TransformEditorExpanded", "0" } });
    auto& editor = fixture.open();
    const auto children = ownChildren (editor);

    ASSERT_EQ (children.size(), 1u);
    auto* panel = dynamic_cast<nrl::NimbrelEditor*> (children.front());
    ASSERT_NE (panel, nullptr);
    EXPECT_TRUE (panel->isVisible());
    EXPECT_EQ (panel->getBounds(), juce::Rectangle<int> (0, 0, 1000, 739));

    editor.getUiModel().setProperty (UiModel::TransformEditorExpanded, true, nullptr);
    EXPECT_EQ (panel->getBounds(), juce::Rectangle<int> (0, 0, 1000, 920));
    EXPECT_EQ (panel->getAreas().effectStrip, juce::Rectangle<int> (0, 750, 1000, 170));
}

// The size follows only the sections and the zoom: a resize from outside
// (a host, or the content of a window dragged to another size) is undone.
TEST (PluginEditor, AnOutsideResizeIsUndone)
{
    EditorFixture fixture;
    auto& editor = fixture.open();
    juce::Component parent;
    parent.setBounds (0, 0, 2000, 2000);
    parent.addAndMakeVisible (editor);
    auto* panel = dynamic_cast<nrl::NimbrelEditor*> (ownChildren (editor).front());
    ASSERT_NE (panel, nullptr);

    for (const auto size : { juce::Rectangle<int> (0, 0, 1400, 900), { 10, 20, 600, 400 }, { 0, 0, 1000, 920 } })
    {
        editor.setBounds (size);
        EXPECT_EQ (editor.getBounds(), size.withSize (1000, 657));
        EXPECT_EQ (panel->getBounds(), juce::Rectangle<int> (0, 0, 1000, 657));
    }

    editor.getUiModel().setProperty (UiModel::LfoEditorExpanded, true, nullptr);
    EXPECT_EQ (editor.getHeight(), 739) << "the sections still size it";
}

// A host that answers every size the editor asks for with one of its own,
// later, as a host's onSize or checkSizeConstraint may, through a wrapper
// that hands each answer on to the editor.
TEST (PluginEditor, AHostAnsweringAnotherSizeStartsNoLoop)
{
    struct Host : juce::Component
    {
        void childBoundsChanged (juce::Component* child) override
        {
            // Then it falls silent, so that an editor that would answer for
            // ever lets the message loop return and the test fail.
            if (++requests > 100)
                return;

            juce::MessageManager::callAsync (
                [host = SafePointer<Host> (this), editor = SafePointer<juce::Component> (child)]
                {
                    if (host != nullptr && editor != nullptr)
                        editor->setBounds (host->getLocalBounds());
                });
        }

        int requests = 0;
    };

    EditorFixture fixture;
    auto& editor = fixture.open();
    Host host;
    host.setBounds (0, 0, 1200, 800);
    host.addAndMakeVisible (editor);
    auto* panel = ownChildren (editor).front();
    // The host's first size, before the editor asked for anything.
    editor.setBounds (host.getLocalBounds());

    const auto requestsOver = [&host] (int milliseconds)
    {
        const auto before = host.requests;
        juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
        return host.requests - before;
    };

    requestsOver (200);
    EXPECT_LE (host.requests, 4) << "the editor settles within a few answers";
    EXPECT_EQ (requestsOver (300), 0) << "the editor and the host go on answering each other";
    EXPECT_EQ (editor.getBounds(), host.getLocalBounds()) << "the host's size is taken";
    EXPECT_EQ (panel->getBounds(), juce::Rectangle<int> (0, 0, 1000, 657)) << "the panel keeps its own";

    editor.getUiModel().setProperty (UiModel::TransformEditorExpanded, true, nullptr);
    EXPECT_EQ (editor.getHeight(), 838) << "a section's toggle asks the host again";
    requestsOver (200);
    EXPECT_EQ (requestsOver (300), 0);
    EXPECT_EQ (panel->getBounds(), juce::Rectangle<int> (0, 0, 1000, 838));
    host.removeChildComponent (&editor);
}

// As the Standalone holds it, in a window with JUCE's own title bar, which
// must tell the window manager that its one size is the least and the most.
TEST (PluginEditor, ItsWindowHasOneSizeForTheWindowManager)
{
    ASSERT_TRUE (nrltest::prepareDesktopForWindows());
    EditorFixture fixture;
    auto& editor = fixture.open();
    juce::DocumentWindow window ("Nimbrel", juce::Colours::black, juce::DocumentWindow::closeButton);
    window.setContentNonOwned (&editor, true);
    window.setVisible (true);
    ASSERT_NE (window.getPeer(), nullptr);

    const auto expectOneSize = [&] (int editorHeight)
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
        EXPECT_EQ (editor.getWidth(), 1000);
        EXPECT_EQ (editor.getHeight(), editorHeight);
        EXPECT_EQ (window.getContentComponent()->getBounds().getHeight(), editorHeight) << "the window fits the editor";

        const auto limits = nrltest::readSizeLimits (window.getPeer()->getNativeHandle());
        ASSERT_TRUE (limits.has_value());
        EXPECT_EQ (limits->minWidth, window.getWidth());
        EXPECT_EQ (limits->maxWidth, window.getWidth());
        EXPECT_EQ (limits->minHeight, window.getHeight());
        EXPECT_EQ (limits->maxHeight, window.getHeight());
    };

    expectOneSize (657);

    editor.getUiModel().setProperty (UiModel::LfoEditorExpanded, true, nullptr);
    expectOneSize (739);

    // A resize that reaches the window from outside, as a window manager's does.
    window.setSize (1400, 1100);
    expectOneSize (739);

    window.clearContentComponent();
}

// At 200 % the editor is larger than the screen; the Standalone centres its
// window at the first start, which would put the title bar out of reach.
TEST (PluginEditor, ItsWindowOpensWithTheTitleBarOnScreen)
{
    ASSERT_TRUE (nrltest::prepareDesktopForWindows());
    EditorFixture fixture ({ { "Scale", "2.0" } });
    auto& editor = fixture.open();
    // Holds the editor at its scaled size, as the Standalone's window does.
    juce::Component holder;
    holder.addAndMakeVisible (editor);
    holder.setSize (editor.getBoundsInParent().getWidth(), editor.getBoundsInParent().getHeight());
    juce::DocumentWindow window ("Nimbrel", juce::Colours::black, juce::DocumentWindow::closeButton);
    window.setContentNonOwned (&holder, true);

    const auto area = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea;
    if (window.getHeight() <= area.getHeight())
        GTEST_SKIP() << "the screen holds the window at 200 %";
    window.setTopLeftPosition (area.getCentreX() - window.getWidth() / 2, area.getCentreY() - window.getHeight() / 2);
    const auto size = window.getBounds().getWidth();

    window.setVisible (true);
    juce::MessageManager::getInstance()->runDispatchLoopUntil (50);

    EXPECT_EQ (window.getScreenPosition(), area.getTopLeft());
    EXPECT_EQ (window.getWidth(), size);
    window.clearContentComponent();
}

/** The front plate at a pixel above the effect strip: the background
    gradient, the noise over it at 5 %, and the strip's shadow. */
juce::Colour plateColour (const nrl::NimbrelEditor& panel, int x, int y)
{
    const auto stripTop = panel.getAreas().effectStrip.getY();
    const auto top = nrl::Colours::TerminalBackground;
    const auto bottom = nrl::Colours::scaled (top, 0.7142857f);
    auto colour = top.interpolatedWith (bottom, ((float) y + 0.5f) / (float) stripTop);

    const auto noise = panel.getNoise().getPixelAt (x, y);
    colour = colour.overlaidWith (juce::Colours::white.withAlpha (noise.getFloatAlpha() * 0.05f));

    if (const auto intoShadow = (float) (y - (stripTop - 15)) + 0.5f; intoShadow > 0.0f)
        colour = colour.overlaidWith (juce::Colours::black.withAlpha (0.25f * intoShadow / 30.0f));

    return colour;
}

// The whole editor as a musician opens it, for people to look at:
// build/.../snapshots/editor-657.png and editor-920.png.
TEST (PluginEditor, SnapshotsOfTheFrontPlate)
{
    for (const auto expanded : { "0", "1" })
    {
        EditorFixture fixture ({ { "LfoEditorExpanded", expanded }, { "TransformEditorExpanded", expanded } });
        auto& editor = fixture.open();
        const auto height = editor.getHeight();
        SCOPED_TRACE (height);
        auto& panel = *dynamic_cast<nrl::NimbrelEditor*> (ownChildren (editor).front());

        // The knobs show the parameters once the parameter model has polled.
        const auto* voiceCount = fixture.processor.findParameter ("VoiceCount");
        const auto polled = [&] { return (double) editor.getParameterModel().getProperty ("VoiceCount") == (double) voiceCount->getValue(); };

        ASSERT_TRUE (orvtest::pumpUntil (polled, 1000));

        const auto image = nrltest::snapshot (editor);
        nrltest::writeSnapshot (image, "editor-" + juce::String (height));

        const auto stripTop = panel.getAreas().effectStrip.getY();
        const juce::Point<int> plate[] = {
            { 250, 2 },               // the top of the header gradient
            { 300, 100 },             // below the logo
            { 335, stripTop - 40 },   // between the visualizer columns
            { 20, stripTop - 5 },     // in the strip's shadow
        };

        for (const auto p : plate)
        {
            EXPECT_TRUE (nrltest::sameColour (image.getPixelAt (p.x, p.y), plateColour (panel, p.x, p.y), 3))
                << p.toString() << ": " << image.getPixelAt (p.x, p.y).toString() << " expected "
                << plateColour (panel, p.x, p.y).toString();
        }

        // The first voice is always lit, in the theme's normal colour.
        juce::Component* voices = nullptr;

        for (auto* child : panel.getChildren())
            if (dynamic_cast<nrl::VoiceCountSlider*> (child) != nullptr)
                voices = child;

        ASSERT_NE (voices, nullptr);
        const auto cell = dynamic_cast<nrl::VoiceCountSlider*> (voices)->getCellBounds (0).getCentre().toInt()
                          + voices->getPosition();
        juce::LookAndFeel_V4 theme;
        nrl::Colours::set (theme, nrl::Colours::Application, nrl::Colours::FrontPlateDefault);
        EXPECT_TRUE (nrltest::sameColour (image.getPixelAt (cell.x, cell.y), theme.findColour (nrl::Colours::Normal)))
            << image.getPixelAt (cell.x, cell.y).toString();
    }
}

// The transform section open on three shaped spaces, for people to look
// at: build/.../snapshots/editor-transforms.png.
TEST (PluginEditor, SnapshotWithTheTransformsExpanded)
{
    EditorFixture fixture ({ { "LfoEditorExpanded", "0" }, { "TransformEditorExpanded", "1" } });
    auto& processor = fixture.processor;
    const auto set = [&] (const juce::String& id, float normalised) { processor.findParameter (id)->setValueNotifyingHost (normalised); };
    const auto type = [] (int index) { return (float) index / 7.0f; };
    const auto amount = [] (float value) { return (value + 1.0f) / 2.0f; };

    set ("VoiceCount", 7.0f / 15.0f); // eight voices

    for (int space = 1; space <= 3; ++space)
    {
        for (int t = 1; t <= 4; ++t)
        {
            const auto suffix = "_VectorSpace" + juce::String (space) + "Transform" + juce::String (t);
            set ("Enable" + suffix, 1.0f);
            set ("Type" + suffix, type (0));
            set ("X" + suffix, amount (0.0f));
            set ("Y" + suffix, amount (0.0f));

            // The starter preset modulates some of them.
            for (const auto& modulator : nrl::MonoModulators::IdNames)
                for (const auto* name : { "X", "Y" })
                    set (name + suffix + "_" + modulator.name, 0.5f);
        }
    }

    // Space 1: the circle at 0.6 of its size, turned by 45 degrees, which
    // puts its eight points back on the same places.
    set ("Shape_VectorSpace1", 0.0f);
    set ("Type_VectorSpace1Transform1", type (2));
    set ("X_VectorSpace1Transform1", amount (0.6f));
    set ("Y_VectorSpace1Transform1", amount (0.6f));
    set ("Type_VectorSpace1Transform2", type (3));
    set ("X_VectorSpace1Transform2", amount (0.25f));
    // Space 2: the curves through a cosine; space 3: a swirled pyramid and
    // a transform switched off.
    set ("Shape_VectorSpace2", 5.0f / 6.0f);
    set ("Type_VectorSpace2Transform1", type (5));
    set ("X_VectorSpace2Transform1", amount (0.3f));
    set ("Shape_VectorSpace3", 1.0f);
    set ("Type_VectorSpace3Transform1", type (6));
    set ("X_VectorSpace3Transform1", amount (0.4f));
    set ("Type_VectorSpace3Transform2", type (1));
    set ("Enable_VectorSpace3Transform2", 0.0f);

    processor.prepareToPlay (48000.0, 256);
    auto& editor = fixture.open();
    ASSERT_EQ (editor.getHeight(), 838);
    auto& panel = *dynamic_cast<nrl::NimbrelEditor*> (ownChildren (editor).front());

    // Blocks publish the points; the models' timers bring them and the
    // parameter values to the panel.
    juce::AudioBuffer<float> buffer (2, 256);
    juce::MidiBuffer midi;
    auto& access = editor.getVectorSpaceAccess();
    const auto shown = [&]
    {
        return std::abs (access.readInitial (nrl::PolyModulatorId::VectorSpace1Y)[0] - 1.0f) < 1.0e-4f
               && std::abs (access.readTransformed (nrl::PolyModulatorId::VectorSpace1Y)[0] - 0.6f * std::cos (0.25f * juce::MathConstants<float>::pi)) < 1.0e-3f
               && (double) editor.getParameterModel().getProperty ("Type_VectorSpace3Transform1") > 0.0;
    };

    // A block of silence before each step, as a host would go on playing.
    const auto shownAfterBlocks = [&]
    {
        if (shown())
            return true;

        buffer.clear();
        processor.processBlock (buffer, midi);
        return false;
    };

    ASSERT_TRUE (orvtest::pumpUntil (shownAfterBlocks, 2000, 20)) << access.readTransformed (nrl::PolyModulatorId::VectorSpace1Y)[0];

    const auto image = nrltest::snapshot (editor);
    nrltest::writeSnapshot (image, "editor-transforms");

    // The first pair's square in the 289-pixel column at x 26.
    const auto square = juce::Rectangle<int> (45, panel.getAreas().visualizerPairs[0].getY(), 250, 250);
    const auto at = [&] (int x, int y) { return image.getPixelAt (square.getX() + x, square.getY() + y); };
    ASSERT_EQ (square.getY(), 382);

    // A grid line: the second column line at 67.5 covers pixel column 67,
    // in the background colour darkened.
    const auto grid = nrl::Colours::scaled (nrl::Colours::TerminalBackground, 0.7142857f);
    EXPECT_TRUE (nrltest::sameColour (at (67, 30), grid, 3)) << at (67, 30).toString();

    // Inside the octagon of radius 0.6: the plate under the polygon's fill,
    // the normal colour fading to half the disabled one at alpha 0x0d.
    juce::LookAndFeel_V4 theme;
    nrl::Colours::set (theme, nrl::Colours::Application, nrl::Colours::FrontPlateDefault);
    const auto normal = theme.findColour (nrl::Colours::Normal);
    const auto middle = theme.findColour (nrl::Colours::Disabled).interpolatedWith (normal, 0.5f);
    const auto fill = normal.interpolatedWith (middle, 100.5f / 250.0f).withAlpha ((juce::uint8) 0x0d);
    const auto inside = plateColour (panel, square.getX() + 100, square.getY() + 100).overlaidWith (fill);
    EXPECT_TRUE (nrltest::sameColour (at (100, 100), inside, 3)) << at (100, 100).toString() << " expected " << inside.toString();

    // The top vertex (0, 0.6) at (125, 56) is lit well above the plate.
    const auto vertex = at (125, 56);
    const auto plate = plateColour (panel, square.getX() + 125, square.getY() + 56);
    EXPECT_GT (vertex.getPerceivedBrightness(), plate.getPerceivedBrightness() + 0.3f) << vertex.toString();

    // Nothing outside the polygon's glow but the plate.
    EXPECT_TRUE (nrltest::sameColour (at (100, 30), plateColour (panel, square.getX() + 100, square.getY() + 30), 3))
        << at (100, 30).toString();
}

TEST (PluginEditor, OpensInARealWindow)
{
    // Prepared by the tests' main before JUCE connected.
    ASSERT_TRUE (nrltest::prepareDesktopForWindows());
    // Stored, since the first scale follows the screen's height.
    EditorFixture fixture ({ { "Scale", "1.0" } });
    auto& editor = fixture.open();

    editor.addToDesktop (juce::ComponentPeer::windowHasTitleBar);
    editor.setVisible (true);
    ASSERT_NE (editor.getPeer(), nullptr);
    juce::MessageManager::getInstance()->runDispatchLoopUntil (50);

    EXPECT_EQ (editor.getPeer()->getBounds().getWidth(), 1000);
    EXPECT_EQ (editor.getPeer()->getBounds().getHeight(), 657);
    nrltest::writeSnapshot (editor, "editor-shell");

    editor.removeFromDesktop();
}

} // namespace
