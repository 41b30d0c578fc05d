#include <gtest/gtest.h>

#include "gui/controls/sliders/VoiceCountSlider.h"
#include "gui/theme/Colours.h"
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

    // The next tick of the poly model reads what this block published.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (100);

    auto& access = editor.getVectorSpaceAccess();
    nrl::PolyModulators::ValueTable published {};
    processor.fillTransformedPolyModulationValueTable (published, nrl::PolyModulatorId::VectorSpace1X);
    processor.fillInitialPolyModulationValueTable (published, nrl::PolyModulatorId::VectorSpace2Y);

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

        for (int turn = 0; turn < 100 && ! polled(); ++turn)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (10);

        ASSERT_TRUE (polled());

        const auto image = nrltest::snapshot (editor);
        nrltest::writeSnapshot (image, "editor-" + juce::String (height));

        const auto stripTop = panel.getAreas().effectStrip.getY();
        const juce::Point<int> plate[] = {
            { 250, 2 },               // the top of the header gradient
            { 300, 100 },             // below the logo
            { 500, stripTop - 40 },   // low in the empty rows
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

TEST (PluginEditor, OpensInARealWindow)
{
    // Prepared by the tests' main before JUCE connected.
    ASSERT_TRUE (nrltest::prepareDesktopForWindows());
    EditorFixture fixture;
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
