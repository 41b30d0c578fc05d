/*
 * Checks what a DirectoryModel builds from a single scan, with no watching involved, and how its
 * nodes are then found, named and opened. The scan tests lay out real files, call initialize and
 * compare the tree, as text or node by node, with what the layout should give. The update handlers
 * have to be in the model before that call, since they supply the name and path on each node. The
 * tests for path text and for open folders need no disk.
 */
#include <gtest/gtest.h>

#include "orv/TestFolder.h"
#include "orv/TreeDump.h"

#include <set>

namespace
{
using orv::DirectoryModel;

// Accepts files ending in ".keep" and folders whose name does not start
// with "skip".
class KeepFilter : public juce::FileFilter
{
public:
    KeepFilter() : juce::FileFilter ("keep") {}
    // The extension is what follows the last dot, with the dot, so my.preset.keep passes and a.txt
    // does not.
    bool isFileSuitable (const juce::File& file) const override { return file.getFileExtension() == ".keep"; }
    // Refusing a folder does not keep the scan out of it: skipped/c.keep is still found in the
    // cases below.
    bool isDirectorySuitable (const juce::File& folder) const override { return ! folder.getFileName().startsWith ("skip"); }
};

struct ModelWithHandlers
{
    // Adding the handlers here means no test can scan without them by mistake.
    ModelWithHandlers()
    {
        model.addUpdateHandler (&names);
        model.addUpdateHandler (&paths);
    }

    DirectoryModel model;
    orv::NameUpdateHandler names;
    orv::PathUpdateHandler paths;
};

struct ScanCase
{
    const char* name;
    // Starts with an empty root folder in place, which the missing folder case removes again.
    std::function<void (const orvtest::TestFolder&)> layout;
    bool filtered;
    // Sorted text of the tree. An empty folder is "root/", while a path that is no folder, even a
    // missing one, is "root" without the slash.
    std::string expected;
};

void PrintTo (const ScanCase& c, std::ostream* os) { *os << c.name; }

const ScanCase scanCases[] = {
    { "EmptyFolder", [] (auto&) {}, false, "root/" },
    { "MissingFolderIsAFileNode", [] (auto& f) { f.file ("root").deleteRecursively(); }, false, "root" },
    { "EverythingAtAnyDepth",
      [] (auto& f)
      {
          f.write ("root/a.txt", "");
          f.write ("root/.hidden", "");
          f.write ("root/sub/deeper/b.keep", "");
          f.makeFolder ("root/empty");
      },
      false,
      "root/[.hidden,a.txt,empty/,sub/[deeper/[b.keep]]]" },
    { "NamesDifferingInCase",
      [] (auto& f) { f.write ("root/Preset.keep", ""); f.write ("root/preset.keep", ""); },
      false,
      "root/[Preset.keep,preset.keep]" },
    { "FilterDecidesPerEntry",
      [] (auto& f)
      {
          f.write ("root/a.txt", "");
          f.write ("root/a.keep", "");
          f.write ("root/sub/b.keep", "");
          f.write ("root/skipped/c.keep", "");
      },
      true,
      // A file below a refused folder still gets its node, and so the folder
      // one without properties.
      "root/[a.keep,skipped?[c.keep],sub/[b.keep]]" },
    { "LinkCyclesEndTheScan",
      [] (auto& f)
      {
          f.write ("root/sub/x.txt", "");
          // Link targets count from the folder that holds the link, so both links lead back to
          // root. Each gets a folder node, but the scan does not go in again, so up/ and self/
          // stay empty.
          f.link ("root/sub/up", "..");
          f.link ("root/self", ".");
      },
      false,
      "root/[self/,sub/[up/,x.txt]]" },
    { "LinkToAFolderOutsideIsFollowed",
      [] (auto& f)
      {
          f.write ("elsewhere/y.txt", "");
          f.link ("root/linked", "../elsewhere");
      },
      false,
      "root/[linked/[y.txt]]" },
};

class DirectoryModelScan : public ::testing::TestWithParam<ScanCase>
{
};

TEST_P (DirectoryModelScan, MirrorsTheFolder)
{
    orvtest::TestFolder folder;
    folder.makeFolder ("root");
    GetParam().layout (folder);

    ModelWithHandlers m;
    KeepFilter filter;
    // True says that no bound cut the scan short. That holds for the missing folder as well.
    EXPECT_TRUE (m.model.initialize (folder.file ("root"), GetParam().filtered ? &filter : nullptr));

    EXPECT_EQ (orvtest::dumpTree (m.model.getTree()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P (DirectoryModel, DirectoryModelScan, ::testing::ValuesIn (scanCases),
                          [] (const auto& info) { return std::string (info.param.name); });

int countNodes (const juce::ValueTree& node)
{
    int count = 1;

    for (const auto& child : node)
        count += countNodes (child);

    return count;
}

// Counts steps and not nodes: a lone node gives 0, and root/[sub/[x.txt]] gives 2.
int depthOf (const juce::ValueTree& node)
{
    int deepest = 0;

    for (const auto& child : node)
        deepest = std::max (deepest, 1 + depthOf (child));

    return deepest;
}

// A link to the file-system root inside the library, or folders nested past
// any real library, end the scan at its bounds, and the scan says so; the
// kernel's pseudo file systems are never entered.
TEST (DirectoryModelScanBounds, LinksToTheWholeDiskAndDeepNestingStop)
{
    orvtest::TestFolder folder;
    folder.makeFolder ("root");
    folder.link ("root/disk", "/");
    juce::String deep = "deep";

    // Puts the innermost folder MaxDepth + 6 steps below "deep" and x.txt one further, so a scan
    // without a bound would go 7 steps past the depth expected at the end.
    for (std::size_t level = 0; level < orv::FolderWalk::MaxDepth + 6; ++level)
        deep << "/d";

    folder.write (deep + "/x.txt", "");

    const auto start = std::chrono::steady_clock::now();
    DirectoryModel linked;
    EXPECT_FALSE (linked.initialize (folder.file ("root"), nullptr));
    EXPECT_LT (std::chrono::steady_clock::now() - start, orvtest::DiskScanDeadline);

    for (const auto* pseudo : { "proc", "sys", "dev" })
    {
        // Not every system has all three, so only those present are checked.
        if (juce::File ("/").getChildFile (pseudo).isDirectory())
        {
            // A missing node gives an invalid tree with no children, so this holds whether the
            // folder is shown empty or left out.
            EXPECT_EQ (linked.getTree().getChildWithName ("disk").getChildWithName (pseudo).getNumChildren(), 0) << pseudo;
        }
    }

    DirectoryModel nested;
    EXPECT_FALSE (nested.initialize (folder.file ("deep"), nullptr));
    EXPECT_EQ (depthOf (nested.getTree()), (int) orv::FolderWalk::MaxDepth);
}

TEST (DirectoryModelScanProperties, NodesCarryNameAndPath)
{
    orvtest::TestFolder folder;
    const auto file = folder.write ("root/sub/my.preset.keep", "");

    ModelWithHandlers m;
    m.model.initialize (folder.file ("root"), nullptr);
    const auto node = m.model.getTree().getChildWithName ("sub").getChildWithName ("my.preset.keep");

    // Only the last extension is cut, while the node itself is found under the full file name.
    EXPECT_EQ (node.getProperty (orv::NameUpdateHandler::Key).toString(), "my.preset");
    EXPECT_EQ (node.getProperty (orv::PathUpdateHandler::Key).toString(), file.getFullPathName());
    EXPECT_EQ (m.model.getTree().getProperty (orv::PathUpdateHandler::Key).toString(),
               folder.file ("root").getFullPathName());
}

TEST (DirectoryModelNodes, FindOrCreateByPath)
{
    orvtest::TestFolder folder;
    folder.write ("root/a/b.txt", "");
    ModelWithHandlers m;
    const auto root = folder.file ("root");
    m.model.initialize (root, nullptr);
    auto tree = m.model.getTree();

    // The cases share one tree and run in order, so each expectedTree holds what the earlier ones
    // made: new/deep/c.txt, made by the sixth, is still there in the seventh. That one asks for
    // "A" and gets a node beside "a", as names are matched by case. A path outside the root gives
    // the root node and makes nothing.
    const struct
    {
        juce::File file;
        bool create;
        std::string expectedNode;
        std::string expectedTree;
    } cases[] = {
        { root, false, "root/[a/[b.txt]]", "root/[a/[b.txt]]" },
        { folder.file ("outside.txt"), true, "root/[a/[b.txt]]", "root/[a/[b.txt]]" },
        { root.getChildFile ("a/b.txt"), false, "b.txt", "root/[a/[b.txt]]" },
        { root.getChildFile ("a/missing.txt"), false, "<invalid>", "root/[a/[b.txt]]" },
        { root.getChildFile ("new/deep/c.txt"), false, "<invalid>", "root/[a/[b.txt]]" },
        { root.getChildFile ("new/deep/c.txt"), true, "c.txt?", "root/[a/[b.txt],new?[deep?[c.txt?]]]" },
        { root.getChildFile ("A/b.txt"), true, "b.txt?", "root/[A?[b.txt?],a/[b.txt],new?[deep?[c.txt?]]]" },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (orvtest::dumpTree (m.model.internalGetValueTreeAt (c.file, c.create)), c.expectedNode)
            << c.file.getFullPathName();
        EXPECT_EQ (orvtest::dumpTree (tree), c.expectedTree) << c.file.getFullPathName();
    }

    // Without a root there is nothing to hang a node on, so even create gives an invalid tree.
    EXPECT_FALSE (orv::DirectoryTree().internalGetValueTreeAt (root, true).isValid());
}

// Each byte that is no part of valid UTF-8 is kept as a character of its
// own, so that the bytes come back and names differing only there differ.
TEST (DirectoryModelNames, PathBytesThatAreNoUtf8KeepTheirBytes)
{
    const struct
    {
        // One literal is written in two parts because a hex escape takes in every hex digit after
        // it, and the "b" would become part of the byte.
        std::string bytes;
        const char* readable;
        bool valid;
    } cases[] = {
        { "plain/name.nimbrel", "plain/name.nimbrel", true },
        { "caf\xc3\xa9 \xf0\x9f\x8e\xb9", "caf\xc3\xa9 \xf0\x9f\x8e\xb9", true },
        { "a\xef\xbf\xbd.nimbrel", "a\xef\xbf\xbd.nimbrel", true },       // a real U+FFFD
        { "caf\xe9.nimbrel", "caf\\xE9.nimbrel", false },                    // Latin-1
        { "a\x80" "b", "a\\x80b", false },                                    // lone continuation byte
        { "a\xe2\x82", "a\\xE2\\x82", false },                              // cut short
        { "\xc0\xaf", "\\xC0\\xAF", false },                                // overlong "/"
        { "\xed\xa0\x80", "\\xED\\xA0\\x80", false },                      // surrogate
        { "\xed\xb3\xbf", "\\xED\\xB3\\xBF", false },                      // the escape of 0xff, written out
        { "\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80", false },            // past U+10FFFF
    };

    // Holds the texts of all cases to show that no two paths read alike. Bytes that spell out the
    // escape of 0xff are the tempting clash: taken as they stand, they would read the same as a
    // real 0xff.
    std::set<juce::String> texts;

    for (const auto& c : cases)
    {
        // Starts as the opposite of what is expected, so a call that never writes the flag fails.
        bool valid = ! c.valid;
        const auto text = DirectoryModel::TextOfPath (c.bytes, &valid);
        EXPECT_EQ (valid, c.valid) << c.readable;
        EXPECT_EQ (DirectoryModel::ReadableText (text), juce::String::fromUTF8 (c.readable));
        EXPECT_EQ (DirectoryModel::BytesOfPath (text), c.bytes) << c.readable;
        EXPECT_TRUE (texts.insert (text).second) << "two paths read alike: " << c.readable;
    }

    // Putting one common replacement character in place of bad bytes would make these two names
    // equal.
    EXPECT_NE (DirectoryModel::TextOfPath ("a\xff"), DirectoryModel::TextOfPath ("a\xfe"));
}

TEST (DirectoryModelNodes, OnlyFoldersOpen)
{
    const struct
    {
        juce::var fileType;
        bool opensAfterSet;
        bool opensAfterToggle;
    } cases[] = {
        { DirectoryModel::FolderType, true, false },
        { DirectoryModel::FileType, false, false },
        { juce::var(), false, false },
    };

    for (const auto& c : cases)
    {
        juce::ValueTree node ("node");

        // The void case leaves the property off altogether, to cover a node whose type was never
        // set.
        if (! c.fileType.isVoid())
            node.setProperty (DirectoryModel::TypeKey, c.fileType, nullptr);

        EXPECT_FALSE (DirectoryModel::IsDirOpen (node));
        DirectoryModel::SetDirOpen (node, true);
        EXPECT_EQ (DirectoryModel::IsDirOpen (node), c.opensAfterSet) << c.fileType.toString();
        // On a file or an untyped node the request must leave no trace, not even a property that
        // says closed.
        EXPECT_EQ (node.hasProperty (DirectoryModel::DirOpenKey), c.opensAfterSet);
        DirectoryModel::ToggleIsDirOpen (node);
        EXPECT_EQ (DirectoryModel::IsDirOpen (node), c.opensAfterToggle);
        // The second toggle brings a folder back: closed, open after the set, closed, open. The
        // other nodes stay closed throughout.
        DirectoryModel::ToggleIsDirOpen (node);
        EXPECT_EQ (DirectoryModel::IsDirOpen (node), c.opensAfterSet);
    }
}

} // namespace
