/*
 * Checks which paths RegularFileReader::read accepts, using a temporary folder with files, a
 * folder, a FIFO and links to them. One test goes through a table of names, size limits and
 * expected contents. The other watches a FIFO with inotify to show that refusing it happens
 * without an open.
 */
#include <gtest/gtest.h>

#include "orv/TestFolder.h"

#include <kra_processor/kra_processor.h>

#include <sys/inotify.h>
#include <unistd.h>

namespace
{
std::optional<juce::MemoryBlock> readAt (const orvtest::TestFolder& folder, const char* name, size_t maxBytes)
{
    return kra::RegularFileReader::read (folder.file (name).getFullPathName().toStdString(), maxBytes);
}

TEST (RegularFileReader, ReadsOnlyARegularFileWithinTheBound)
{
    orvtest::TestFolder folder;
    folder.write ("five", "12345");
    folder.write ("empty", "");
    folder.makeFolder ("folder");
    folder.fifo ("fifo");
    folder.link ("to-five", folder.file ("five").getFullPathName().toStdString());
    folder.link ("to-zero", "/dev/zero");
    folder.link ("to-fifo", folder.file ("fifo").getFullPathName().toStdString());
    folder.link ("dangling", folder.file ("gone").getFullPathName().toStdString());

    // The limit is inclusive and nothing is cut short: "five" holds 5 bytes, so a limit of 5 reads
    // it and a limit of 4 gives no data at all. An empty file counts as read and yields an empty
    // block, which differs from no value.
    const struct
    {
        const char* name;
        size_t maxBytes;
        const char* content; // nullptr: not read
    } cases[] = {
        { "five", 5, "12345" },      { "five", 1 << 20, "12345" }, { "five", 4, nullptr },
        { "empty", 5, "" },          { "to-five", 5, "12345" },    { "folder", 5, nullptr },
        { "fifo", 5, nullptr },      { "to-fifo", 5, nullptr },    { "to-zero", 1 << 20, nullptr },
        { "dangling", 5, nullptr },  { "missing", 5, nullptr },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.name) + " within " + juce::String ((juce::int64) c.maxBytes));
        const auto data = readAt (folder, c.name, c.maxBytes);

        if (c.content == nullptr)
        {
            EXPECT_FALSE (data.has_value());
        }
        else
        {
            ASSERT_TRUE (data.has_value());
            EXPECT_EQ (data->toString(), c.content);
        }
    }
}

TEST (RegularFileReader, NeverOpensAFifoEvenThroughALink)
{
    orvtest::TestFolder folder;
    const auto fifo = folder.fifo ("fifo").getFullPathName().toStdString();
    folder.link ("to-fifo", fifo);

    // Every open of the FIFO, by anyone, shows up here.
    const auto watcher = ::inotify_init1 (IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE (watcher, 0);
    // The watch has to be in place before the reads, since inotify reports just what happens after
    // it was added.
    ASSERT_GE (::inotify_add_watch (watcher, fifo.c_str(), IN_OPEN), 0);

    EXPECT_FALSE (readAt (folder, "fifo", 1 << 20).has_value());
    EXPECT_FALSE (readAt (folder, "to-fifo", 1 << 20).has_value());

    std::array<char, 4096> events;
    // The descriptor is non-blocking, so with no event waiting read returns -1 instead of hanging
    // the test. A positive count means that an open was recorded.
    EXPECT_LE (::read (watcher, events.data(), events.size()), 0) << "the FIFO was opened";
    ::close (watcher);
}

} // namespace
