#include <gtest/gtest.h>

#include "models/PresetModel.h"
#include "orv/TestFolder.h"
#include "plugin/PluginProcessor.h"
#include "support/TemporaryHome.h"

namespace
{
TEST (PresetModelProcessor, UserPresetsLiveBelowTheConfigurationFolder)
{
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
        EXPECT_EQ (processor->getPresetModel(), tree) << c.name;
    }
}

TEST (PresetModelProcessor, DestroyedWhileTheUserFolderChanges)
{
    TemporaryHome home;
    auto processor = std::make_unique<NimbrelAudioProcessor>();
    const auto user = nrl::PresetModel::GetUserPresetDirectory();
    auto tree = processor->getPresetModel();
    auto userNode = tree.getChild (tree.getNumChildren() - 1);
    ASSERT_TRUE (user.isDirectory());

    home.folder.write (user.getRelativePathFrom (home.folder.get()) + "/first.nimbrel", "<state/>");
    ASSERT_TRUE (orvtest::pumpUntil ([&] { return userNode.getChildWithName ("first.nimbrel").isValid(); }));

    orvtest::Churn churn (user, 2, nrl::PresetModel::PresetFileExtension);
    juce::Thread::sleep (30);
    processor.reset();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (30);
}

} // namespace
