#include <gtest/gtest.h>

#include "models/ui/Properties.h"
#include "models/ui/UiModel.h"
#include "plugin/PluginEditor.h"
#include "support/TemporaryHome.h"

#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
using nrl::UiModel;

void writeBytes (const juce::File& file, const std::string& bytes)
{
    file.getParentDirectory().createDirectory();
    std::ofstream (file.getFullPathName().toStdString(), std::ios::binary) << bytes;
}

std::string valueElement (const std::string& name, const std::string& value)
{
    return "<VALUE name=\"" + name + "\" val=\"" + value + "\"/>\n";
}

// The settings nested `depth` levels below a stored zoom that must not be
// taken, so that a file read in spite of its depth shows.
std::string deepSettings (int depth)
{
    std::string text = "<PROPERTIES>" + valueElement ("Scale", "1.25");
    text.reserve (text.size() + (size_t) depth * 7 + 16);

    for (int i = 0; i < depth; ++i)
        text += "<a>";
    for (int i = 0; i < depth; ++i)
        text += "</a>";

    return text + "</PROPERTIES>";
}

// A stored zoom of 1.25 and a key this plug-in does not know, then `keys`
// more keys of `valueLength` characters each.
std::string manyKeys (int keys, size_t valueLength)
{
    std::string text = "<?xml version=\"1.0\"?>\n<!-- kept by hand -->\n<PROPERTIES>\n" + valueElement ("Scale", "1.25")
                       + valueElement ("Other", "x");
    const std::string value (valueLength, 'v');

    for (int i = 0; i < keys; ++i)
        text += valueElement ("key" + std::to_string (i), value);

    return text + "</PROPERTIES>\n";
}

/** What a path names, as far as the file system tells without opening it,
    and the content of a regular file: equal descriptions, unchanged path. */
std::string describe (const juce::File& file)
{
    const auto path = file.getFullPathName().toStdString();
    struct stat info {};

    if (::lstat (path.c_str(), &info) != 0)
        return "missing";

    auto text = std::to_string (info.st_mode) + " " + std::to_string (info.st_ino) + " " + std::to_string (info.st_size)
                + " " + std::to_string (info.st_mtim.tv_sec) + "." + std::to_string (info.st_mtim.tv_nsec);

    if (S_ISLNK (info.st_mode))
        text += " -> " + std::filesystem::read_symlink (path).string();
    else if (S_ISREG (info.st_mode))
        text += " " + std::to_string (std::hash<std::string> {} (file.loadFileAsString().toStdString()));

    return text;
}

/** Builds the settings off the message thread, so that a read that blocks
    or never ends fails the test instead of holding it. A FIFO that holds
    the reader is let go, so that the thread ends. */
bool settingsAreReadWithin (std::chrono::milliseconds timeout, const juce::File& settings)
{
    auto done = std::make_shared<std::atomic<bool>> (false);
    std::thread ([done]
    {
        const nrl::Properties properties;
        properties.get (UiModel::Scale);
        *done = true;
    }).detach();

    if (orvtest::waitUntil ([done] { return done->load(); }, (int) timeout.count()))
        return true;

    const auto writer = ::open (settings.getFullPathName().toRawUTF8(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);

    if (writer >= 0)
        ::close (writer);

    return false;
}

struct SettingsFileCase
{
    const char* name;
    std::function<void (const TemporaryHome&)> make;
    std::optional<double> storedScale; // nothing: the file is not read
};

const SettingsFileCase settingsFileCases[] = {
    { "nested 200,000 deep", [] (const TemporaryHome& home) { writeBytes (home.settingsFile(), deepSettings (200000)); }, {} },
    { "nested 100,000 deep within the size bound",
      [] (const TemporaryHome& home) { writeBytes (home.settingsFile(), deepSettings (100000)); },
      {} },
    { "20 MB of 250,000 keys", [] (const TemporaryHome& home) { writeBytes (home.settingsFile(), manyKeys (250000, 50)); }, {} },
    { "a FIFO", [] (const TemporaryHome& home) { home.folder.fifo ("PelkAudio/nimbrel.settings"); }, {} },
    { "a link to /dev/zero",
      [] (const TemporaryHome& home)
      {
          home.folder.makeFolder ("PelkAudio");
          home.folder.link ("PelkAudio/nimbrel.settings", "/dev/zero");
      },
      {} },
    { "a link to a FIFO elsewhere",
      [] (const TemporaryHome& home)
      {
          home.folder.makeFolder ("PelkAudio");
          home.folder.link ("PelkAudio/nimbrel.settings", home.folder.fifo ("fifo").getFullPathName().toStdString());
      },
      {} },
    { "a folder", [] (const TemporaryHome& home) { home.folder.makeFolder ("PelkAudio/nimbrel.settings"); }, {} },
    // Files that are read: one edited by hand, one large but within the bound.
    { "valid, with a comment and LF line ends",
      [] (const TemporaryHome& home) { writeBytes (home.settingsFile(), manyKeys (0, 0)); },
      1.25 },
    { "30,000 keys within the size bound",
      [] (const TemporaryHome& home) { writeBytes (home.settingsFile(), manyKeys (30000, 1)); },
      1.25 },
};

TEST (SettingsFile, EditorOpensOnAnyFileAndLeavesItUntilASettingChanges)
{
    const auto defaultScale = UiModel::getDefaultScale (UiModel::getMainDisplayHeight());
    ASSERT_NE (defaultScale, 1.25) << "the stored zoom must differ from the display's";

    for (const auto& c : settingsFileCases)
    {
        SCOPED_TRACE (c.name);
        TemporaryHome home;
        c.make (home);
        const auto settings = home.settingsFile();
        const auto before = describe (settings);
        const auto isFolder = settings.isDirectory();

        ASSERT_TRUE (settingsAreReadWithin (std::chrono::seconds (5), settings));

        NimbrelAudioProcessor processor;
        {
            NimbrelAudioProcessorEditor editor (processor);
            const auto scale = c.storedScale.value_or (defaultScale);
            EXPECT_DOUBLE_EQ ((double) editor.getUiModel().getProperty (UiModel::Scale), scale);
            EXPECT_FLOAT_EQ (editor.getTransform().mat00, (float) scale);
        }
        EXPECT_EQ (describe (settings), before) << "opening and closing the editor changed the file";

        // Whatever the path named is replaced by renaming, never written
        // through: a FIFO's read end gets nothing, a link's target stays.
        struct stat named {};
        ::stat (settings.getFullPathName().toRawUTF8(), &named);
        const auto fifoReader = S_ISFIFO (named.st_mode) ? ::open (settings.getFullPathName().toRawUTF8(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
        const auto linkTarget = settings.isSymbolicLink() ? settings.getLinkedTarget() : juce::File();
        const auto targetBefore = linkTarget != juce::File() ? describe (linkTarget) : "";
        {
            NimbrelAudioProcessorEditor editor (processor);
            editor.getUiModel().setProperty (UiModel::LfoEditorExpanded, true, nullptr);
            EXPECT_TRUE ((bool) editor.getUiModel().getProperty (UiModel::LfoEditorExpanded));
        }

        if (isFolder)
        {
            EXPECT_EQ (describe (settings), before);
        }
        else
        {
            struct stat info {};
            ASSERT_EQ (::lstat (settings.getFullPathName().toRawUTF8(), &info), 0);
            EXPECT_TRUE (S_ISREG (info.st_mode));
            EXPECT_EQ (home.readSetting ("LfoEditorExpanded"), "1");
            // Keys of a file that was read are kept; a file that was not read has none.
            EXPECT_EQ (home.readSetting ("Other"), c.storedScale ? "x" : "");
            EXPECT_EQ (home.readSetting ("Scale"), c.storedScale ? "1.25" : "");
        }

        if (linkTarget != juce::File())
        {
            EXPECT_EQ (describe (linkTarget), targetBefore);
        }

        if (fifoReader >= 0)
        {
            char byte = 0;
            EXPECT_LE (::read (fifoReader, &byte, 1), 0) << "written through the FIFO";
            ::close (fifoReader);
        }
    }
}

// JUCE's own PropertiesFile is the reference for the format: what it
// wrote is read, and a change is written as it would write it.
TEST (SettingsFile, AChangeIsWrittenAsJucesPropertiesFileWritesIt)
{
    TemporaryHome home;
    const auto options = nrl::Properties::getOptions();
    {
        juce::PropertiesFile reference (options);
        reference.setValue ("LfoEditorExpanded", "1");
        reference.setValue ("Scale", "1.25");
        reference.setValue ("ThemeColour", "ffa66643");
        reference.setValue ("Window", "<window x=\"10\" y=\"20\"/>"); // held as an element
        ASSERT_TRUE (reference.save());
    }
    const auto written = home.settingsFile().loadFileAsString();

    {
        nrl::Properties properties;
        EXPECT_EQ (properties.get (UiModel::Scale).toString(), "1.25");
        EXPECT_EQ (properties.get (juce::Identifier ("Window")).toString(), "<window x=\"10\" y=\"20\"/>");
        properties.set (UiModel::ThemeColour, "ff425c7f");
    }
    const auto ours = home.settingsFile().loadFileAsString();

    ASSERT_TRUE (home.settingsFile().replaceWithText (written));
    {
        juce::PropertiesFile reference (options);
        reference.setValue ("ThemeColour", "ff425c7f");
        ASSERT_TRUE (reference.save());
    }
    EXPECT_EQ (ours, home.settingsFile().loadFileAsString());
}

} // namespace
