/*
 * Builds the whole processor inside a temporary home folder and checks how its preset tree finds,
 * loads and watches user preset files. The tests treat the tree's last child as the user folder.
 * Where the tree must list a file from the start, the file is written before the processor is
 * built. Setting the request property on a file's node asks for a load, and a macro's value then
 * shows whether any state was applied.
 */
#include <gtest/gtest.h>

#include "models/PresetModel.h"
#include "orv/TestFolder.h"
#include "plugin/PluginProcessor.h"
#include "support/TemporaryHome.h"

namespace
{
TEST (PresetModelProcessor, UserPresetsLiveBelowTheConfigurationFolder)
{
    // The third case names a folder that does not exist, so the expected location falls back to
    // .config.
    const struct
    {
        const char* name;
        const char* userDirs;
        bool makeConfigFolder;
        const char* expectedConfig;
    } cases[] = {
        { "NoUserDirsFile", nullptr, false, ".config" },
        { "ConfigFolderNamed", "XDG_CONFIG_HOME=\"$HOME/cfg\"\n", true, "cfg" },
        { "NamedFolderMissing", "XDG_CONFIG_HOME=\"$HOME/cfg\"\n", false, ".config" },
    };

    for (const auto& c : cases)
    {
        // Each case gets its own home, declared before the processor so that it outlives it.
        TemporaryHome home;

        if (c.userDirs != nullptr)
            home.folder.write (".config/user-dirs.dirs", c.userDirs);

        if (c.makeConfigFolder)
            home.folder.makeFolder ("cfg");

        const auto expected = home.folder.file (c.expectedConfig).getChildFile ("vst3/presets/PelkAudio/Nimbrel/User Presets");
        home.folder.write (juce::String (c.expectedConfig) + "/vst3/presets/PelkAudio/Nimbrel/User Presets/mine.nimbrel",
                           "<state/>");

        auto processor = std::make_unique<NimbrelAudioProcessor>();
        const auto tree = processor->getPresetModel();
        const auto user = tree.getChild (tree.getNumChildren() - 1);

        EXPECT_EQ (user.getProperty (orv::PathUpdateHandler::Key).toString(), expected.getFullPathName()) << c.name;
        EXPECT_TRUE (user.getChildWithName ("mine.nimbrel").isValid()) << c.name;
        // ValueTree equality compares the shared object, not the contents, so a second call must
        // hand back the very same tree.
        EXPECT_EQ (processor->getPresetModel(), tree) << c.name;
    }
}

// Selecting a preset file whose text no state contains leaves the current
// preset as it is, instead of taking the parser's stack with it.
TEST (PresetModelProcessor, HostileFilesLoadNothing)
{
    // The first file's entity refers to itself, so expanding it would never end; the second is
    // well formed but 30000 elements deep.
    const struct
    {
        const char* name;
        juce::String content;
    } cases[] = {
        { "doctype", R"(<!DOCTYPE state [<!ENTITY a "x&a;">]><state><param id="Macro_1" val="&a;"/></state>)" },
        { "nested", R"(<state><param id="Macro_1" val="0.9"/>)" + juce::String::repeatedString ("<n>", 30000)
                        + juce::String::repeatedString ("</n>", 30000) + "</state>" },
    };

    for (const auto& c : cases)
    {
        TemporaryHome home;
        const auto file = juce::String (c.name) + ".nimbrel";
        home.folder.write (".config/vst3/presets/PelkAudio/Nimbrel/User Presets/" + file, c.content);

        NimbrelAudioProcessor processor;
        processor.findParameter ("Macro_1")->setValue (0.3f);
        auto tree = processor.getPresetModel();
        auto node = tree.getChild (tree.getNumChildren() - 1).getChildWithName (file);
        ASSERT_TRUE (node.isValid()) << c.name;

        node.setProperty (orv::SelectionModel::RequestSelectionKey, true, nullptr);

        // The nested file sets the macro to 0.9 ahead of its deep part, so a value still at 0.3
        // shows that nothing was applied, not even the readable start.
        EXPECT_FLOAT_EQ (processor.findParameter ("Macro_1")->getValue(), 0.3f) << c.name;
        EXPECT_NE (tree.getProperty (nrl::PresetModel::CurrentPresetName).toString(), c.name);
    }
}

// Nothing is expected after the reset: the test passes by reaching its end.
TEST (PresetModelProcessor, DestroyedWhileTheUserFolderChanges)
{
    TemporaryHome home;
    auto processor = std::make_unique<NimbrelAudioProcessor>();
    const auto user = nrl::PresetModel::GetUserPresetDirectory();
    auto tree = processor->getPresetModel();
    auto userNode = tree.getChild (tree.getNumChildren() - 1);
    ASSERT_TRUE (user.isDirectory());

    home.folder.write (user.getRelativePathFrom (home.folder.get()) + "/first.nimbrel", "<state/>");
    // Waiting for the first file proves that folder changes reach the tree before the processor is
    // destroyed.
    ASSERT_TRUE (orvtest::pumpUntil ([&] { return userNode.getChildWithName ("first.nimbrel").isValid(); }));

    orvtest::Churn churn (user, 2, nrl::PresetModel::PresetFileExtension);
    juce::Thread::sleep (30);
    processor.reset();
    // Runs the message loop once more, so that messages still queued are delivered with the
    // processor already gone.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (30);
}

} // namespace
