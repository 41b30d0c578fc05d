#pragma once

#include <orv_directory/orv_directory.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvtest
{
/** How long a scan of a link to the whole disk may take at most. The walk
    stops entering folders after FolderWalk::MaxTime, but lists the folder it
    is in to its end, and the tree is built after it: with every file taken,
    under the sanitizers, on a machine busy with the other tests, that adds
    seconds. A walk of the whole disk would take minutes. */
constexpr auto DiskScanDeadline = orv::FolderWalk::MaxTime + std::chrono::seconds (10);

/** A fresh folder of its own below the system's temporary folder, deleted
    with everything in it when the object goes. */
class TestFolder
{
public:
    // Tests run in parallel processes: the name must be unique, not only
    // unused at the moment.
    TestFolder()
        : folder (juce::File::getSpecialLocation (juce::File::tempDirectory)
                      .getChildFile ("nimbrel-test-" + juce::Uuid().toString()))
    {
        folder.createDirectory();
    }

    ~TestFolder() { std::filesystem::remove_all (path ({})); }

    const juce::File& get() const noexcept { return folder; }
    juce::File file (const juce::String& relativePath) const { return folder.getChildFile (relativePath); }
    std::filesystem::path path (const juce::String& relativePath) const
    {
        return std::filesystem::path (file (relativePath).getFullPathName().toStdString());
    }

    /** Writes the file in place (no temporary file), creating folders on the
        way, so that a watcher sees exactly one creation or change. */
    juce::File write (const juce::String& relativePath, const juce::String& text) const
    {
        const auto target = file (relativePath);
        target.getParentDirectory().createDirectory();
        juce::FileOutputStream out (target);
        out.setPosition (0);
        out.truncate();
        out.writeText (text, false, false, nullptr);
        return target;
    }

    juce::File makeFolder (const juce::String& relativePath) const
    {
        const auto target = file (relativePath);
        target.createDirectory();
        return target;
    }

    /** count empty files named prefix0 + extension, prefix1 + extension and
        so on in the folder, creating it; made with open and close, as a big
        library's tens of thousands of files must be made quickly. */
    void emptyFiles (const juce::String& relativeFolder, int count, const juce::String& prefix,
                     const juce::String& extension) const
    {
        const auto target = makeFolder (relativeFolder).getFullPathName().toStdString() + "/";

        for (int i = 0; i < count; ++i)
        {
            const auto path = target + (prefix + juce::String (i) + extension).toStdString();
            const auto descriptor = ::open (path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
            ASSERT_GE (descriptor, 0) << path;
            ::close (descriptor);
        }
    }

    /** A FIFO at relativePath, creating folders on the way. */
    juce::File fifo (const juce::String& relativePath) const
    {
        const auto target = file (relativePath);
        target.getParentDirectory().createDirectory();
        EXPECT_EQ (::mkfifo (target.getFullPathName().toRawUTF8(), 0644), 0) << relativePath;
        return target;
    }

    /** A link at relativePath that leads to target (as written). */
    void link (const juce::String& relativePath, const std::string& target) const
    {
        std::filesystem::create_directory_symlink (target, path (relativePath));
    }

private:
    juce::File folder;
};

/** Keeps files coming and going below a folder (in subfolders when asked)
    until it goes; a few hundred changes a second, a flood a real folder may
    see but one the message loop can keep up with. */
class Churn
{
public:
    explicit Churn (juce::File folderToUse, int subfolders = 0, juce::String extensionToUse = ".txt")
        : folder (std::move (folderToUse)),
          extension (std::move (extensionToUse)),
          thread ([this, subfolders]
          {
              for (int i = 0; ! stop; ++i)
              {
                  const auto parent = subfolders > 0 ? folder.getChildFile ("sub" + juce::String (i % subfolders)) : folder;
                  const auto file = parent.getChildFile ("churn" + juce::String (i % 7) + extension);
                  parent.createDirectory();

                  if (file.existsAsFile())
                      file.deleteFile();
                  else
                      file.appendText ("<state/>");

                  std::this_thread::sleep_for (std::chrono::milliseconds (1));
              }
          })
    {
    }

    ~Churn()
    {
        stop = true;
        thread.join();
    }

private:
    juce::File folder;
    juce::String extension;
    std::atomic<bool> stop { false };
    std::thread thread;
};

/** Runs the message loop, stepMs at a time, until the condition holds or
    the time is up. The condition is asked first, and again after each
    step. */
inline bool pumpUntil (const std::function<bool()>& condition, int timeoutMs = 3000, int stepMs = 10)
{
    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;

    while (! condition())
    {
        if (juce::Time::getMillisecondCounter() > deadline)
            return false;

        juce::MessageManager::getInstance()->runDispatchLoopUntil (stepMs);
    }

    return true;
}

/** Waits without the message loop, for things that happen on other threads. */
inline bool waitUntil (const std::function<bool()>& condition, int timeoutMs = 3000)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds (timeoutMs);

    while (! condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;

        std::this_thread::sleep_for (std::chrono::milliseconds (5));
    }

    return true;
}

} // namespace orvtest
