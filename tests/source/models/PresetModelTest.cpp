/*
 * Checks the preset library from disk to processor. PresetLibrary lays out temporary folders, lets
 * PresetModel scan them into a ValueTree and joins that tree to a TestProcessor through
 * PresetModelSync. Tests act as the editor does, by setting request properties on the tree: loads
 * and writes are done when setProperty returns, whereas nodes for new files, and the selection of
 * a saved one, arrive from the file watcher and need the message loop to run. Hence checks after a
 * save or a change on disk wait with pumpUntil.
 */
#include <gtest/gtest.h>

#include "models/PresetModel.h"
#include "models/PresetModelSync.h"
#include "orv/TestFolder.h"
#include "orv/TreeDump.h"

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace
{
using nrl::PresetModel;
using orv::SelectionModel;

/** Two host-visible parameters and one hidden one, like the plug-in's
    modulation amounts. */
class TestProcessor : public kra::PluginProcessor
{
public:
    TestProcessor()
        : kra::PluginProcessor (BusesProperties().withOutput ("Output", juce::AudioChannelSet::stereo(), true))
    {
        // Two directors, because the hidden parameter is created by another handler than the
        // host-visible ones. Both kinds must travel in the state, which is why the tests look at
        // Amount as well.
        kra::ParameterDirector publicDirector, internalDirector;
        publicDirector.addFloat ("Gain", { 0.0f, 10.0f }, 5.0f).name = "Gain";
        publicDirector.addBool ("Switch", false).name = "Switch";
        internalDirector.addFloat ("Amount", { 0.0f, 1.0f }, 0.25f).name = "Amount";

        kra::ParameterCreationHandler (*this).createAll (publicDirector);
        kra::PrivateParameterCreationHandler (*this).createAll (internalDirector);
    }

    const juce::String getName() const override { return "Test"; }
    void prepareToPlay (double, int) override {}
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }

    // Gives the normalised value: Gain runs from 0 to 10 with a default of 5, so it starts at 0.5
    // here. The identifier must exist, as the result of the search is used unchecked.
    float value (const char* identifier) const { return findParameter (identifier)->getValue(); }

    void set (std::initializer_list<std::pair<const char*, float>> values)
    {
        for (const auto& [identifier, value] : values)
            findParameter (identifier)->setValueNotifyingHost (value);
    }

    // The state as the host would get it, as text, to be compared with a file's content.
    juce::String state()
    {
        juce::MemoryBlock block;
        getStateInformation (block);
        return block.toString();
    }
};

// Writes a preset by hand in the form the state reader takes. The values are normalised ones, so a
// Gain of 0.8 is what value ("Gain") gives after loading.
juce::String stateText (std::initializer_list<std::pair<const char*, float>> values)
{
    juce::String text = "<state>";

    for (const auto& [identifier, value] : values)
        text << "<param id=\"" << identifier << "\" val=\"" << value << "\"/>";

    return text + "</state>";
}

juce::ValueTree findByPath (const juce::ValueTree& node, const juce::File& file)
{
    // Nodes without a path give an empty string, and juce::File wants an absolute path, so that is
    // tested before a File is made of it.
    if (juce::File::isAbsolutePath (node.getProperty (orv::PathUpdateHandler::Key).toString())
        && juce::File (node.getProperty (orv::PathUpdateHandler::Key).toString()) == file)
        return node;

    // Searches depth first. The tree returned is a handle on the node in the library, so setting a
    // property on it acts on the model; when nothing matches it is invalid.
    for (const auto& child : node)
        if (auto found = findByPath (child, file); found.isValid())
            return found;

    return {};
}

int countSelected (const juce::ValueTree& node)
{
    // Counts the node itself too, so the root's own selection is included.
    int count = (bool) node.getProperty (SelectionModel::IsSelectedKey) ? 1 : 0;

    for (const auto& child : node)
        count += countSelected (child);

    return count;
}

/** A library over two temporary folders, synchronised with a test processor. */
class PresetLibrary
{
public:
    explicit PresetLibrary (const std::function<void (const orvtest::TestFolder&)>& layout = {})
    {
        // The folder user is left to the layout or the model; only system is made here.
        folder.makeFolder ("system");

        // Runs before the model is built, so its files are found by the first scan and not by the
        // watcher.
        if (layout)
            layout (folder);

        model = std::make_unique<PresetModel> (systemFolder(), userFolder());
        sync = std::make_unique<nrl::PresetModelSync> (model->getTree(), processor,
                                                       [this] (const juce::String& title, const juce::String& message)
                                                       {
                                                           // Keeps what would be shown to the user as "title |
                                                           // message", so tests can count the alerts and
                                                           // compare their text.
                                                           alerts.add (title + " | " + message);
                                                       });
    }

    juce::File systemFolder() const { return folder.file ("system"); }
    juce::File userFolder() const { return folder.file ("user"); }
    juce::ValueTree tree() const { return model->getTree(); }
    juce::String presetName() const { return tree().getProperty (PresetModel::CurrentPresetName).toString(); }

    // Returns nothing because ASSERT_TRUE needs a void function. Its failure leaves this method
    // only, and the calling test goes on.
    void select (const juce::File& file)
    {
        auto node = findByPath (tree(), file);
        ASSERT_TRUE (node.isValid()) << file.getFullPathName();
        node.setProperty (SelectionModel::RequestSelectionKey, true, nullptr);
    }

    bool isSelected (const juce::File& file) const
    {
        // A file without a node gives an invalid tree, whose property reads as false, so this can
        // be polled before the node has arrived.
        return (bool) findByPath (tree(), file).getProperty (SelectionModel::IsSelectedKey);
    }

    // Setting the property is the whole request. The model removes it when done, so that asking
    // for the same path again counts as a change.
    void save (const juce::String& path) { tree().setProperty (PresetModel::RequestWriteToPath, path, nullptr); }

    orvtest::TestFolder folder;
    TestProcessor processor;
    std::unique_ptr<PresetModel> model;
    // Declared after the model and the processor it connects, so it is destroyed before both.
    std::unique_ptr<nrl::PresetModelSync> sync;
    juce::StringArray alerts;
};

struct ConstructionCase
{
    const char* name;
    std::function<void (const orvtest::TestFolder&)> layout;
    // In the notation of dumpTree: a folder is its name and a slash with its children in brackets,
    // and an empty one has no brackets.
    std::string expected;
};

// Makes googletest print a case by its name instead of its bytes.
void PrintTo (const ConstructionCase& c, std::ostream* os) { *os << c.name; }

const ConstructionCase constructionCases[] = {
    { "ExactExtensionOnly",
      [] (auto& f)
      {
          // The extension must match exactly, in lower case and at the end: x.NIMBREL and
          // b.nimbrel.bak stay out. A file called just .nimbrel counts as a preset.
          f.write ("system/a.nimbrel", "");
          f.write ("system/x.NIMBREL", "");
          f.write ("system/b.nimbrel.bak", "");
          f.write ("system/.nimbrel", "");
          f.write ("system/notes.txt", "");
      },
      "system/[.nimbrel,a.nimbrel,user/]" },
    { "TwoDotsBeforeTheExtension", [] (auto& f) { f.write ("user/a.b.nimbrel", ""); }, "system/[user/[a.b.nimbrel]]" },
    { "FoldersWithoutPresetsAreLeftOut",
      [] (auto& f)
      {
          // Folders without a preset at any depth are dropped, and so is user/other, whose only
          // file has the extension in capitals. The user folder itself stays although it is empty.
          f.write ("system/docs/deep/readme.txt", "");
          f.makeFolder ("system/empty");
          f.write ("user/other/x.NIMBREL", "");
      },
      "system/[user/]" },
    { "NestedPresetsBringTheirFolders",
      [] (auto& f)
      {
          // Both folders above p.nimbrel are shown because of it, while skip.txt beside it is not.
          f.write ("system/Bass/Deep/p.nimbrel", "");
          f.write ("system/Bass/Deep/skip.txt", "");
          f.write ("user/Mine/q.nimbrel", "");
      },
      "system/[Bass/[Deep/[p.nimbrel]],user/[Mine/[q.nimbrel]]]" },
    { "LinkCyclesEnd",
      [] (auto& f)
      {
          f.write ("system/a.nimbrel", "");
          // A link to its own folder, which would be scanned for ever if links were followed
          // without a check; the link in user/sub does the same one level up.
          f.link ("system/loop", ".");
          f.write ("user/sub/b.nimbrel", "");
          f.link ("user/sub/up", "..");
      },
      // A link back up leads to nothing the scan has not listed already.
      "system/[a.nimbrel,user/[sub/[b.nimbrel]]]" },
    { "OnlyRegularFilesArePresets",
      [] (auto& f)
      {
          // A FIFO is refused in spite of its name, also through the link below it, whose target
          // is what counts. The folder only has nothing else in it and disappears with its FIFO.
          f.fifo ("system/y.nimbrel");
          f.fifo ("user/only/z.nimbrel");
          std::filesystem::create_symlink ("y.nimbrel", f.path ("system/link.nimbrel"));
      },
      "system/[user/]" },
};

class PresetModelConstruction : public ::testing::TestWithParam<ConstructionCase>
{
};

TEST_P (PresetModelConstruction, ShowsPresetsAndTheirFolders)
{
    PresetLibrary library (GetParam().layout);

    EXPECT_EQ (orvtest::dumpTree (library.tree()), GetParam().expected);
    // The user folder comes last, after the system folder's own entries.
    EXPECT_EQ (library.tree().getChild (library.tree().getNumChildren() - 1).getType().toString(), "user");
}

INSTANTIATE_TEST_SUITE_P (PresetModel, PresetModelConstruction, ::testing::ValuesIn (constructionCases),
                          [] (const auto& info) { return std::string (info.param.name); });

// Covers the state before anyone selects a preset: the root is selected and open, the user folder
// is closed, and the preset is called init.
TEST (PresetModelFolders, RootStartsSelectedOpenAndNamedInit)
{
    PresetLibrary library ([] (auto& f) { f.write ("system/a.b.nimbrel", ""); });
    const auto root = library.tree();

    EXPECT_EQ (root.getProperty (SelectionModel::ModeKey).toString(), "single");
    EXPECT_EQ (library.presetName(), "init");
    EXPECT_TRUE (orv::DirectoryModel::IsDirOpen (root));
    EXPECT_TRUE ((bool) root.getProperty (SelectionModel::IsSelectedKey));
    EXPECT_FALSE (orv::DirectoryModel::IsDirOpen (root.getChildWithName ("user")));
    // Only the last extension is taken off for display, so a.b.nimbrel reads a.b.
    EXPECT_EQ (root.getChildWithName ("a.b.nimbrel").getProperty (orv::NameUpdateHandler::Key).toString(), "a.b");
    // The layout made no user folder, so it was created while the library was set up.
    EXPECT_TRUE (library.userFolder().isDirectory());
}

TEST (PresetModelFolders, MissingSystemFolderStillHoldsTheUserPresets)
{
    PresetLibrary library ([] (auto& f)
    {
        // PresetLibrary has made the folder before it calls the layout, so it has to be removed
        // again here.
        f.file ("system").deleteRecursively();
        f.write ("user/u.nimbrel", "");
    });

    // The root holds the user folder, so it is an open folder all the same.
    EXPECT_EQ (orvtest::dumpTree (library.tree()), "system/[user/[u.nimbrel]]");
    EXPECT_TRUE (orv::DirectoryModel::IsDirOpen (library.tree()));
}

// A link to a big tree (here the system's /usr, never the home folder) in
// the library must not stall the editor's opening: the whole scan of a root
// is bounded, and the presets beside the link are all found.
TEST (PresetModelFolders, ALinkToABigTreeScansInAMoment)
{
    // Without this folder the links would lead nowhere, and the time limit would prove nothing.
    ASSERT_TRUE (juce::File ("/usr/share").isDirectory());
    // The clock runs over the whole construction, because the scan takes place in it.
    const auto start = std::chrono::steady_clock::now();
    PresetLibrary library ([] (auto& f)
    {
        f.write ("user/a.nimbrel", "");
        f.write ("user/sub/b.nimbrel", "");
        f.write ("user/sub/deeper/c.nimbrel", "");
        f.link ("user/big", "/usr");
        f.link ("user/sub/big", "/usr/share");
    });
    const auto seconds = std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();

    EXPECT_LT (seconds, 2.0);
    // Being cut must cost only what lies behind the links: the presets beside them, at three
    // depths, are all there.
    for (const auto* preset : { "a.nimbrel", "sub/b.nimbrel", "sub/deeper/c.nimbrel" })
        EXPECT_TRUE (findByPath (library.tree(), library.userFolder().getChildFile (preset)).isValid()) << preset;

    // Far more folders than a scan enters: the library says it was cut.
    EXPECT_TRUE ((bool) library.tree().getProperty (PresetModel::LibraryCut));
}

/** Libraries too big for a bound on the entries a scan lists, each made
    once per process on first use and shared by the tests (a test that
    writes into one takes away what it wrote). There is no system folder,
    as on most machines.
    "beside": eight preset folders beside a folder of 20,000 samples.
    "top": 20,000 samples at the top, presets in Favourites and Drums/Sub.
    "presets": 20,001 presets in one folder, and one 20 levels down. */
class PresetModelBigLibrary : public ::testing::Test
{
protected:
    static constexpr int bigCount = 20000;
    static constexpr const char* presetFolders[] = { "A", "B", "C", "D", "E", "F", "G", "H" };

    static void TearDownTestSuite()
    {
        // Both are reset together. If made kept its names, library would take the files for
        // written although their folder is gone.
        folder.reset();
        made.clear();
    }

    // Returns the path of a library and fills it on the first call: insert reports true only for a
    // name that is new. A test must therefore leave the files as it found them.
    static juce::File library (const juce::String& name)
    {
        if (folder == nullptr)
            folder = std::make_unique<orvtest::TestFolder>();

        if (made.insert (name).second)
        {
            if (name == "beside")
            {
                for (const auto* preset : presetFolders)
                    folder->write (name + "/" + preset + "/p.nimbrel", "<state/>");

                folder->emptyFiles (name + "/Samples", bigCount, "s", ".wav");
            }
            else if (name == "top")
            {
                folder->emptyFiles (name, bigCount, "s", ".wav");
                folder->write (name + "/Favourites/fav.nimbrel", "<state/>");
                folder->write (name + "/Drums/Sub/old.nimbrel", "<state/>");
            }
            else if (name == "presets")
            {
                // One more than bigCount, so that together with the deep one there are 20,002
                // presets, the bigCount + 2 that EveryPresetAtAnyRealDepthIsShown expects.
                folder->emptyFiles (name + "/Many", bigCount + 1, "p", ".nimbrel");
                folder->write (name + "/" + juce::String::repeatedString ("d/", 20) + "deep.nimbrel", "<state/>");
            }
        }

        return folder->file (name);
    }

    // A path beside the libraries at which nothing is created. Asking for it also fills "beside",
    // as the path is worked out from that library.
    static juce::File noSystemFolder() { return library ("beside").getSiblingFile ("no-system"); }

    static int countPresets (const juce::ValueTree& node)
    {
        int count = 0;

        // Counts whatever is no folder. The node passed in is not counted itself, so the root adds
        // nothing.
        for (const auto& child : node)
            count += orv::DirectoryModel::IsFolder (child) ? countPresets (child) : 1;

        return count;
    }

    static inline std::unique_ptr<orvtest::TestFolder> folder;
    static inline std::set<juce::String> made;
};

// What a scan shows never depends on how many other files lie beside the
// presets: neither a big sibling folder nor many files at the top hide any.
TEST_F (PresetModelBigLibrary, OtherFilesHideNoPreset)
{
    const auto beside = library ("beside");
    PresetModel model (noSystemFolder(), beside);
    // The root takes its name from the system folder even though that folder does not exist.
    std::string expected = "no-system/[beside/[";

    // Puts a comma after every folder but the last, H.
    for (const auto* preset : presetFolders)
        expected += std::string (preset) + "/[p.nimbrel]" + (preset[0] == 'H' ? "" : ",");

    EXPECT_EQ (orvtest::dumpTree (model.getTree()), expected + "]]");
    // The property is absent, not false, when the scan was complete.
    EXPECT_FALSE (model.getTree().hasProperty (PresetModel::LibraryCut));

    const auto top = library ("top");
    PresetModel topModel (noSystemFolder(), top);
    EXPECT_EQ (orvtest::dumpTree (topModel.getTree()), "no-system/[top/[Drums/[Sub/[old.nimbrel]],Favourites/[fav.nimbrel]]]");
}

TEST_F (PresetModelBigLibrary, EveryPresetAtAnyRealDepthIsShown)
{
    const auto presets = library ("presets");
    PresetModel model (noSystemFolder(), presets);

    // The number shows that a large folder is listed to its end, and the path below that twenty
    // nested folders are entered as well.
    EXPECT_EQ (countPresets (model.getTree()), bigCount + 2);
    EXPECT_TRUE (findByPath (model.getTree(), presets.getChildFile (juce::String::repeatedString ("d/", 20) + "deep.nimbrel")).isValid());
    EXPECT_FALSE (model.getTree().hasProperty (PresetModel::LibraryCut));
}

// Every folder shown is watched, however many files lie beside it: a preset
// written into it later appears, and one saved there is selected.
TEST_F (PresetModelBigLibrary, PresetsArrivingInAFolderBehindManyFilesAppear)
{
    // The 20,000 samples lie at the top, above the folder watched here, so a watcher that ran out
    // on them would miss Drums/Sub.
    const auto top = library ("top");
    TestProcessor processor;
    PresetModel model (noSystemFolder(), top);
    nrl::PresetModelSync sync (model.getTree(), processor, [] (auto&, auto&) {});
    const auto later = top.getChildFile ("Drums/Sub/later.nimbrel");
    const auto saved = top.getChildFile ("Drums/Sub/saved.nimbrel");

    later.replaceWithText (stateText ({ { "Gain", 0.7f } }));
    // The node is made by the message thread once the watcher has reported the file, so the loop
    // must run while waiting.
    EXPECT_TRUE (orvtest::pumpUntil ([&] { return findByPath (model.getTree(), later).isValid(); }))
        << orvtest::dumpTree (model.getTree());

    // Goes straight to the tree, as PresetLibrary::save does, because this test has no
    // PresetLibrary.
    model.getTree().setProperty (PresetModel::RequestWriteToPath, saved.getFullPathName(), nullptr);
    EXPECT_TRUE (orvtest::pumpUntil ([&] { return (bool) findByPath (model.getTree(), saved).getProperty (SelectionModel::IsSelectedKey); }))
        << orvtest::dumpTree (model.getTree());

    // The library is shared, and OtherFilesHideNoPreset expects old.nimbrel alone in Drums/Sub.
    later.deleteFile();
    saved.deleteFile();
}

TEST (PresetModelFolders, OneFolderForBoth)
{
    orvtest::TestFolder folder;
    folder.write ("both/p.nimbrel", "");
    // The same folder as system and user must not appear as its own child: there is one root and
    // no user node.
    PresetModel model (folder.file ("both"), folder.file ("both"));

    EXPECT_EQ (orvtest::dumpTree (model.getTree()), "both/[p.nimbrel]");
}

TEST (PresetModelFolders, UserFolderLiesBelowTheConfigurationFolder)
{
    // Asks for the configuration folder instead of spelling it out, so the test holds for any
    // user; the system folder below is a fixed path.
    const auto config = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);

    EXPECT_EQ (PresetModel::GetUserPresetDirectory(),
               config.getChildFile ("vst3").getChildFile ("presets").getChildFile ("PelkAudio")
                   .getChildFile ("Nimbrel").getChildFile ("User Presets"));
    EXPECT_EQ (PresetModel::GetSystemPresetDirectory().getFullPathName(),
               "/usr/share/vst3/presets/PelkAudio/Nimbrel/Presets");
}

struct LoadCase
{
    const char* name;
    juce::String content;
    // The three normalised values expected after the load, not those in the file.
    float gain;
    float toggle;
    float amount;
    juce::String presetName;
};

void PrintTo (const LoadCase& c, std::ostream* os) { *os << c.name; }

// SelectingAPresetLoadsIt sets 0.1, 0 and 0.5 beforehand, so these numbers in a row mean that a
// value was left alone. The name changes only when at least one value was taken: with Nope and
// Amount the preset counts as loaded, with Nope alone it does not.
const LoadCase loadCases[] = {
    { "AllValuesTaken", stateText ({ { "Gain", 0.8f }, { "Switch", 1.0f }, { "Amount", 0.3f } }), 0.8f, 1.0f, 0.3f, "preset" },
    { "MissingValuesStay", stateText ({ { "Gain", 0.8f } }), 0.8f, 0.0f, 0.5f, "preset" },
    { "UnknownIdentifiersAreSkipped", stateText ({ { "Nope", 0.9f }, { "Amount", 0.75f } }), 0.1f, 0.0f, 0.75f, "preset" },
    { "NotXmlChangesNothing", "just some text", 0.1f, 0.0f, 0.5f, "init" },
    { "EmptyFileChangesNothing", "", 0.1f, 0.0f, 0.5f, "init" },
    // What loads nothing keeps the name of what is loaded.
    { "AnotherRootWithoutValuesChangesNothing", "<foo/>", 0.1f, 0.0f, 0.5f, "init" },
    { "StateWithoutValuesChangesNothing", "<state/>", 0.1f, 0.0f, 0.5f, "init" },
    { "OnlyUnknownIdentifiersChangeNothing", stateText ({ { "Nope", 0.9f } }), 0.1f, 0.0f, 0.5f, "init" },
    { "NonFiniteValueChangesNothing", "<state><param id=\"Gain\" val=\"nan\"/></state>", 0.1f, 0.0f, 0.5f, "init" },
    // The state reader does not check the root's tag.
    { "AnotherRootWithValuesLoads", "<preset><param id=\"Gain\" val=\"0.8\"/></preset>", 0.8f, 0.0f, 0.5f, "preset" },
};

class PresetModelLoad : public ::testing::TestWithParam<LoadCase>
{
};

TEST_P (PresetModelLoad, SelectingAPresetLoadsIt)
{
    const auto& c = GetParam();
    PresetLibrary library ([&] (auto& f) { f.write ("system/preset.nimbrel", c.content); });
    // Gain and Amount start away from their defaults of 0.5 and 0.25, so resetting a value the
    // file does not hold would be noticed.
    library.processor.set ({ { "Gain", 0.1f }, { "Switch", 0.0f }, { "Amount", 0.5f } });

    // The load is finished when this returns, so the checks need no waiting.
    library.select (library.systemFolder().getChildFile ("preset.nimbrel"));

    EXPECT_FLOAT_EQ (library.processor.value ("Gain"), c.gain);
    EXPECT_FLOAT_EQ (library.processor.value ("Switch"), c.toggle);
    EXPECT_FLOAT_EQ (library.processor.value ("Amount"), c.amount);
    EXPECT_EQ (library.presetName(), c.presetName);
}

INSTANTIATE_TEST_SUITE_P (PresetModel, PresetModelLoad, ::testing::ValuesIn (loadCases),
                          [] (const auto& info) { return std::string (info.param.name); });

TEST (PresetModelLoadAgain, ReselectingReloads)
{
    PresetLibrary library ([] (auto& f) { f.write ("user/p.nimbrel", stateText ({ { "Gain", 0.8f } })); });
    const auto preset = library.userFolder().getChildFile ("p.nimbrel");

    library.select (preset);
    library.processor.set ({ { "Gain", 0.2f } });
    // The node is selected already. The request must load the file all the same, bringing Gain
    // back from 0.2 to 0.8, and not select anything twice.
    library.select (preset);

    EXPECT_FLOAT_EQ (library.processor.value ("Gain"), 0.8f);
    EXPECT_EQ (countSelected (library.tree()), 1);
}

TEST (PresetModelLoadAgain, FoldersAndVanishedFilesLoadNothing)
{
    PresetLibrary library ([] (auto& f)
    {
        f.write ("system/Folder/x.nimbrel", stateText ({ { "Gain", 0.9f } }));
        f.write ("system/gone.nimbrel", stateText ({ { "Gain", 0.9f } }));
    });
    library.processor.set ({ { "Gain", 0.1f } });
    const auto gone = library.systemFolder().getChildFile ("gone.nimbrel");
    // Looked up while the file is still there. The message loop does not run before the request,
    // so the watcher has no chance to take the node away.
    auto goneNode = findByPath (library.tree(), gone);
    gone.deleteFile();

    // The folder holds a preset with a Gain of 0.9, so loading a folder's content by mistake would
    // show.
    library.select (library.systemFolder().getChildFile ("Folder"));
    goneNode.setProperty (SelectionModel::RequestSelectionKey, true, nullptr);

    EXPECT_FLOAT_EQ (library.processor.value ("Gain"), 0.1f);
    EXPECT_EQ (library.presetName(), "init");
}

/** Opens a FIFO for writing once the time is up, which frees a reader
    blocked on it: a fault then fails the test instead of hanging it. */
class FifoRescue
{
public:
    // Starts the thread in the initialiser list. That works because thread is the last member: the
    // mutex, the condition and both flags exist before the thread uses them.
    explicit FifoRescue (const juce::File& fifo)
        : thread ([this, path = fifo.getFullPathName().toStdString()]
          {
              std::unique_lock<std::mutex> lock (mutex);

              // Waits up to five seconds for the destructor. In the normal case the test is over
              // by then, and the thread ends without touching the FIFO.
              if (finished.wait_for (lock, std::chrono::seconds (5), [this] { return done; }))
                  return;

              while (! done)
              {
                  // Opened like this, a FIFO without a reader fails at once instead of waiting, so
                  // success means that somebody is reading. Closing it again then gives that
                  // reader the end of the file.
                  if (const auto descriptor = ::open (path.c_str(), O_WRONLY | O_NONBLOCK); descriptor >= 0)
                  {
                      ::close (descriptor);
                      rescued = true;
                      return;
                  }

                  // Gives up the mutex while it waits, so the destructor can get in and set done
                  // between two tries.
                  finished.wait_for (lock, std::chrono::milliseconds (10));
              }
          })
    {
    }

    ~FifoRescue()
    {
        {
            // Sets done under the mutex, so the change cannot fall between the thread's check and
            // its wait and go unnoticed. The lock ends before the join, as the thread needs the
            // mutex to finish.
            const std::lock_guard<std::mutex> lock (mutex);
            done = true;
        }

        finished.notify_all();
        thread.join();
    }

    // Atomic, because the test reads it while the thread may still be running.
    std::atomic<bool> rescued { false };

private:
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::thread thread;
};

// A FIFO where a preset was (or a link to one) loads nothing and never
// blocks the message thread waiting for a writer.
TEST (PresetModelLoadAgain, AFifoLoadsNothingAndNeverBlocks)
{
    for (const auto* name : { "p.nimbrel", "link.nimbrel" })
    {
        SCOPED_TRACE (name);
        PresetLibrary library ([] (auto& f)
        {
            f.write ("user/p.nimbrel", stateText ({ { "Gain", 0.9f } }));
            f.write ("user/link.nimbrel", stateText ({ { "Gain", 0.9f } }));
        });
        library.processor.set ({ { "Gain", 0.1f } });
        const auto preset = library.userFolder().getChildFile (name);
        auto node = findByPath (library.tree(), preset);
        ASSERT_TRUE (node.isValid());

        // Replaced behind the watcher's back: the node is still there.
        const auto isLink = juce::String (name) == "link.nimbrel";
        // From here to the request no messages are handled, so the tree still shows the preset
        // although the file has changed its kind.
        preset.deleteFile();
        // For the link case the FIFO lies outside the library and the preset becomes a link to it,
        // which shows that the target is checked and not just the entry.
        const auto fifo = library.folder.fifo (isLink ? "elsewhere/fifo" : "user/p.nimbrel");

        if (isLink)
            std::filesystem::create_symlink (fifo.getFullPathName().toStdString(), preset.getFullPathName().toStdString());

        // Must exist before the request: a load that blocks would hold up this very thread, and
        // only the rescue could free it.
        FifoRescue rescue (fifo);
        node.setProperty (SelectionModel::RequestSelectionKey, true, nullptr);

        EXPECT_FALSE (rescue.rescued) << "the load waited for a writer";
        EXPECT_FLOAT_EQ (library.processor.value ("Gain"), 0.1f);
        EXPECT_EQ (library.presetName(), "init");
    }
}

// A preset setting the gain, under a path given as bytes.
void writeRaw (const orvtest::TestFolder& f, const std::string& relative, float gain)
{
    // Joins the path as bytes, since a name that is no UTF-8 would not survive as a juce::String.
    // The stream closes at the end of the function, so the file is complete on return.
    std::ofstream out (f.path ({}).string() + "/" + relative, std::ios::binary);
    out << stateText ({ { "Gain", gain } });
}

// File names that are no valid UTF-8 are listed under readable names, with
// each stray byte written out, and load from their real paths; so are those
// that appear later, which also go again when deleted.
TEST (PresetModelLoadAgain, NamesThatAreNoUtf8AreListedAndLoad)
{
    PresetLibrary library ([&] (auto& f)
    {
        f.makeFolder ("user");
        // An escape such as \xe9 takes in all hexadecimal digits that follow, so in these names
        // the next character is one that is no such digit, like the j here.
        std::filesystem::create_directory (f.path ({}).string() + "/user/d\xe9j\xe0");
        writeRaw (f, "user/caf\xe9.nimbrel", 0.2f);
        writeRaw (f, "user/d\xe9j\xe0/bad\xff\xfe.nimbrel", 0.3f);
        writeRaw (f, "user/ok \xc3\xa9.nimbrel", 0.4f);
    });

    // The stray byte 0xE9 is shown as the four characters \xE9, while the valid pair C3 A9 stays
    // the letter it stands for. The last case is written only after the library is open.
    const struct
    {
        const char* raw;
        const char* shown;
        float gain;
    } cases[] = {
        { "caf\xe9.nimbrel", "caf\\xE9", 0.2f },
        { "d\xe9j\xe0/bad\xff\xfe.nimbrel", "bad\\xFF\\xFE", 0.3f },
        { "ok \xc3\xa9.nimbrel", "ok \xc3\xa9", 0.4f },
        { "late\x80.nimbrel", "late\\x80", 0.5f },
    };

    // The scan is over, so only the watcher can bring this file in.
    writeRaw (library.folder, std::string ("user/") + cases[3].raw, cases[3].gain);
    // Searches by the name shown, passing over folders, and keeps the last match; the names in the
    // cases are all different.
    const auto nodeNamed = [&] (const char* shown)
    {
        juce::ValueTree found;
        std::function<void (const juce::ValueTree&)> search = [&] (const juce::ValueTree& node)
        {
            if (node.getProperty (orv::NameUpdateHandler::Key).toString() == juce::String::fromUTF8 (shown)
                && ! orv::DirectoryModel::IsFolder (node))
                found = node;

            for (const auto& child : node)
                search (child);
        };
        search (library.tree());
        return found;
    };
    ASSERT_TRUE (orvtest::pumpUntil ([&] { return nodeNamed (cases[3].shown).isValid(); }));

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.shown);
        auto node = nodeNamed (c.shown);
        ASSERT_TRUE (node.isValid());
        EXPECT_TRUE (orv::DirectoryModel::IsFolder (node.getParent()));
        // The bytes on disk are kept beside the readable name, and loading depends on them: the
        // name shown leads to no file.
        EXPECT_EQ (orv::DirectoryModel::RealPathOf (node), library.userFolder().getFullPathName().toStdString() + "/" + c.raw);

        node.setProperty (SelectionModel::RequestSelectionKey, true, nullptr);
        EXPECT_FLOAT_EQ (library.processor.value ("Gain"), c.gain);
        EXPECT_EQ (library.presetName(), juce::String::fromUTF8 (c.shown));
    }

    // Removed by its bytes as well; the watcher must find the node that belongs to them.
    std::filesystem::remove (library.folder.path ({}).string() + "/user/" + cases[3].raw);
    EXPECT_TRUE (orvtest::pumpUntil ([&] { return ! nodeNamed (cases[3].shown).isValid(); }));
}

// Names that differ only in bytes that are no UTF-8, or in such a byte and
// a real U+FFFD, are different files: each keeps a node of its own, from the
// scan and from the watcher alike, loads its own file and goes alone.
TEST (PresetModelLoadAgain, NamesDifferingInBytesThatAreNoUtf8StayApart)
{
    // The first three would all read alike if stray bytes were replaced by U+FFFD, the character
    // the third really contains. The rows marked late come through the watcher, the others through
    // the scan.
    const struct
    {
        const char* raw;
        const char* shown;
        float gain;
        bool late;
    } cases[] = {
        { "a\xff.nimbrel", "a\\xFF", 0.1f, false },
        { "a\xfe.nimbrel", "a\\xFE", 0.2f, false },
        { "a\xef\xbf\xbd.nimbrel", "a\xef\xbf\xbd", 0.3f, false },
        { "b\xff.nimbrel", "b\\xFF", 0.4f, false },
        { "b\xfe.nimbrel", "b\\xFE", 0.5f, false },
        { "c\xff.nimbrel", "c\\xFF", 0.6f, true },
        { "c\xfe.nimbrel", "c\\xFE", 0.7f, true },
    };

    PresetLibrary library ([&] (auto& f)
    {
        f.makeFolder ("user");

        for (const auto& c : cases)
            if (! c.late)
                writeRaw (f, std::string ("user/") + c.raw, c.gain);
    });

    for (const auto& c : cases)
        if (c.late)
            writeRaw (library.folder, std::string ("user/") + c.raw, c.gain);

    // A handle on the node in the library, so it shows the children that arrive later.
    const auto user = library.tree().getChildWithName ("user");
    const auto names = [&]
    {
        std::set<juce::String> found;

        for (const auto& child : user)
            found.insert (child.getProperty (orv::NameUpdateHandler::Key).toString());

        return found;
    };
    ASSERT_TRUE (orvtest::pumpUntil ([&] { return user.getNumChildren() == (int) std::size (cases); }))
        << orvtest::dumpTree (user);
    // A set drops equal names, so its size matches the number of cases only if no two rows read
    // the same.
    EXPECT_EQ (names().size(), std::size (cases)) << "each row reads differently";

    // Compares the real paths byte by byte and gives an invalid tree when the file has no node.
    const auto nodeOf = [&] (const char* raw)
    {
        for (const auto& child : user)
            if (orv::DirectoryModel::RealPathOf (child) == library.userFolder().getFullPathName().toStdString() + "/" + raw)
                return child;

        return juce::ValueTree();
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.shown);
        auto node = nodeOf (c.raw);
        ASSERT_TRUE (node.isValid()) << orvtest::dumpTree (user);
        EXPECT_EQ (node.getProperty (orv::NameUpdateHandler::Key).toString(), juce::String::fromUTF8 (c.shown));

        // Every case has a Gain of its own, so loading a look-alike's file would give the wrong
        // number.
        node.setProperty (SelectionModel::RequestSelectionKey, true, nullptr);
        EXPECT_FLOAT_EQ (library.processor.value ("Gain"), c.gain);
        EXPECT_EQ (library.presetName(), juce::String::fromUTF8 (c.shown));
    }

    // Deleted or renamed on disk: that file's node goes, its look-alike stays.
    const auto raw = [&] (const char* name) { return library.folder.path ({}).string() + "/user/" + name; };
    std::filesystem::remove (raw ("b\xfe.nimbrel"));
    std::filesystem::rename (raw ("c\xfe.nimbrel"), raw ("d\xfe.nimbrel"));
    // Waits for the removal and the rename both, as they are separate changes on disk.
    ASSERT_TRUE (orvtest::pumpUntil ([&] { return ! nodeOf ("b\xfe.nimbrel").isValid() && nodeOf ("d\xfe.nimbrel").isValid(); }))
        << orvtest::dumpTree (user);
    EXPECT_FALSE (nodeOf ("c\xfe.nimbrel").isValid());
    // Seven files, one removed and one renamed, leave six nodes.
    EXPECT_EQ (user.getNumChildren(), (int) std::size (cases) - 1);

    for (const auto* kept : { "b\xff.nimbrel", "c\xff.nimbrel" })
    {
        auto node = nodeOf (kept);
        ASSERT_TRUE (node.isValid()) << kept;
        // Sets Gain to 0 first, so the value expected below can only come from loading this file.
        library.processor.set ({ { "Gain", 0.0f } });
        node.setProperty (SelectionModel::RequestSelectionKey, true, nullptr);
        EXPECT_FLOAT_EQ (library.processor.value ("Gain"), kept[0] == 'b' ? 0.4f : 0.6f);
    }

    // The renamed file still holds 0.7, while the load before it left 0.6, so the new node must
    // lead to the new path.
    auto renamed = nodeOf ("d\xfe.nimbrel");
    renamed.setProperty (SelectionModel::RequestSelectionKey, true, nullptr);
    EXPECT_FLOAT_EQ (library.processor.value ("Gain"), 0.7f);
    EXPECT_EQ (library.presetName(), "d\\xFE");
}

// FIFOs that appear later are no presets either; the watcher leaves them out.
TEST (PresetModelWatching, FifosThatAppearAreLeftOut)
{
    PresetLibrary library;
    library.folder.fifo ("user/late.nimbrel");
    library.folder.fifo ("user/sub/late.nimbrel");
    // Written after the FIFOs, so that waiting for this preset gives them time to show up if they
    // were going to.
    library.folder.write ("user/sub/real.nimbrel", "<state/>");

    ASSERT_TRUE (orvtest::pumpUntil ([&] { return findByPath (library.tree(), library.userFolder().getChildFile ("sub/real.nimbrel")).isValid(); }));
    EXPECT_EQ (orvtest::dumpTree (library.tree().getChildWithName ("user")), "user/[sub/[real.nimbrel]]");
}

struct SaveCase
{
    const char* name;
    std::function<void (const orvtest::TestFolder&)> layout;
    // As the user types it, relative to the test folder; the request itself carries the absolute
    // path.
    const char* path;
    juce::String expectedName;
    // The file written when it is not path itself.
    const char* written = nullptr;
};

void PrintTo (const SaveCase& c, std::ostream* os) { *os << c.name; }

const SaveCase saveCases[] = {
    { "NewPreset", [] (auto&) {}, "system/new.nimbrel", "new" },
    { "OverAnExistingPreset",
      [] (auto& f) { f.write ("user/old.nimbrel", stateText ({ { "Gain", 0.9f } }) + juce::String::repeatedString ("x", 5000)); },
      "user/old.nimbrel",
      "old" },
    { "IntoASubfolderOfTheUserFolder", [] (auto& f) { f.makeFolder ("user/Mine"); }, "user/Mine/mine.nimbrel", "mine" },
    // A file without the extension would be no preset at the next start.
    { "WithoutExtension", [] (auto&) {}, "user/plain", "plain", "user/plain.nimbrel" },
    { "WithAnotherExtension", [] (auto&) {}, "user/take.2", "take.2", "user/take.2.nimbrel" },
    { "WithTheExtensionInOtherCase", [] (auto&) {}, "user/Loud.NIMBREL", "Loud.NIMBREL", "user/Loud.NIMBREL.nimbrel" },
    { "BesideAFileOfTheTypedName",
      [] (auto& f) { f.write ("user/Mine", "not a preset"); },
      "user/Mine",
      "Mine",
      "user/Mine.nimbrel" },
};

class PresetModelSave : public ::testing::TestWithParam<SaveCase>
{
};

TEST_P (PresetModelSave, FileHoldsExactlyTheStateAndIsSelected)
{
    const auto& c = GetParam();
    PresetLibrary library (c.layout);
    library.processor.set ({ { "Gain", 0.35f }, { "Amount", 0.6f } });
    // Taken before the save, so that it can be compared with the file and with the processor
    // afterwards.
    const auto state = library.processor.state();
    const auto target = library.folder.file (c.written != nullptr ? c.written : c.path);
    const auto folder = target.getParentDirectory();
    const auto existed = target.existsAsFile();
    // Counts files of every kind, so a temporary file left behind would be noticed below.
    const auto entriesBefore = folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories);

    library.save (library.folder.file (c.path).getFullPathName());

    // The file, the name and the removal of the request are all there as soon as save returns;
    // only the selection has to be waited for.
    EXPECT_EQ (target.loadFileAsString(), state);
    EXPECT_EQ (library.presetName(), c.expectedName);
    EXPECT_FALSE (library.tree().hasProperty (PresetModel::RequestWriteToPath));
    EXPECT_TRUE (library.alerts.isEmpty());

    ASSERT_TRUE (orvtest::pumpUntil ([&] { return library.isSelected (target); }))
        << orvtest::dumpTree (library.tree());

    // Let the watcher catch up: the preset is then in the tree once,
    // selected, below a proper folder node, and no temporary file is left on
    // disk or in the tree.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (150);
    EXPECT_EQ (countSelected (library.tree()), 1);
    // A new preset adds one entry, and one written over an old file adds none.
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), entriesBefore + (existed ? 0 : 1));

    int nodesForTarget = 0;
    // A std::function, because the lambda calls itself for the children. It asks that every node
    // has something on disk and counts those for the saved file.
    std::function<void (const juce::ValueTree&)> check = [&] (const juce::ValueTree& node)
    {
        const juce::File file (node.getProperty (orv::PathUpdateHandler::Key).toString());
        EXPECT_TRUE (file.exists()) << file.getFullPathName();
        nodesForTarget += file == target ? 1 : 0;

        for (const auto& child : node)
            check (child);
    };
    check (library.tree());
    EXPECT_EQ (nodesForTarget, 1) << orvtest::dumpTree (library.tree());

    const auto parentNode = findByPath (library.tree(), target).getParent();
    EXPECT_EQ ((int) parentNode.getProperty (orv::DirectoryModel::TypeKey), orv::DirectoryModel::FolderType);
    EXPECT_EQ (parentNode.getProperty (orv::NameUpdateHandler::Key).toString(), folder.getFileName());
    // Selecting the saved preset must not alter the processor.
    EXPECT_EQ (library.processor.state(), state);

    // Still there at the next start, under its name.
    const PresetModel restarted (library.systemFolder(), library.userFolder());
    const auto listed = findByPath (restarted.getTree(), target);
    EXPECT_TRUE (listed.isValid()) << orvtest::dumpTree (restarted.getTree());
    EXPECT_EQ (listed.getProperty (orv::NameUpdateHandler::Key).toString(), c.expectedName);

    if (c.written != nullptr)
    {
        // Where nothing was at the typed path this reads an empty text; in
        // BesideAFileOfTheTypedName it reads the file that was there. Neither may be the state.
        EXPECT_NE (library.folder.file (c.path).loadFileAsString(), state) << "the path as typed was written";
    }
}

INSTANTIATE_TEST_SUITE_P (PresetModel, PresetModelSave, ::testing::ValuesIn (saveCases),
                          [] (const auto& info) { return std::string (info.param.name); });

struct FailedSaveCase
{
    const char* name;
    std::function<void (const orvtest::TestFolder&)> layout;
    // A function, because the absolute path is known only once the temporary folder exists.
    std::function<juce::String (const orvtest::TestFolder&)> path;
    // A file in the way that must come through untouched, or null.
    const char* keptFile;
    const char* keptText;
};

void PrintTo (const FailedSaveCase& c, std::ostream* os) { *os << c.name; }

// Three ways to fail: a folder that cannot be made because a file is in its place, a target that
// is itself a folder, and a path that is not absolute.
const FailedSaveCase failedSaveCases[] = {
    // Even root cannot create a folder below a regular file.
    { "BelowARegularFile",
      [] (auto& f) { f.write ("system/blocker", "x"); },
      [] (auto& f) { return f.file ("system/blocker/sub/p.nimbrel").getFullPathName(); },
      "system/blocker",
      "x" },
    { "OverAFolder",
      [] (auto& f) { f.write ("user/taken.nimbrel/inside.nimbrel", "keep"); },
      [] (auto& f) { return f.file ("user/taken.nimbrel").getFullPathName(); },
      "user/taken.nimbrel/inside.nimbrel",
      "keep" },
    { "RelativePath", [] (auto&) {}, [] (auto&) { return juce::String ("relative.nimbrel"); }, nullptr, nullptr },
};

class PresetModelFailedSave : public ::testing::TestWithParam<FailedSaveCase>
{
};

TEST_P (PresetModelFailedSave, AlertsAndChangesNothing)
{
    const auto& c = GetParam();
    PresetLibrary library (c.layout);
    // Selects the root explicitly, so that the test can see at the end whether the failed save
    // moved the selection.
    library.select (library.systemFolder());
    const auto before = orvtest::dumpTree (library.tree());
    const auto path = c.path (library.folder);

    library.save (path);

    ASSERT_EQ (library.alerts.size(), 1);
    // The alert names the path exactly as it was requested.
    EXPECT_EQ (library.alerts[0], "Failed to save preset. | Failed to save preset to path " + path);
    EXPECT_EQ (library.presetName(), "init");
    EXPECT_FALSE (library.tree().hasProperty (PresetModel::RequestWriteToPath));

    // Lets the watcher report whatever the attempt may have left on disk before the tree is
    // compared.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (100);
    EXPECT_EQ (orvtest::dumpTree (library.tree()), before);
    EXPECT_TRUE (library.isSelected (library.systemFolder()));

    if (c.keptFile != nullptr)
    {
        EXPECT_EQ (library.folder.file (c.keptFile).loadFileAsString(), c.keptText);
    }

    // The request was cleared, so the same path can be tried again.
    library.save (path);
    EXPECT_EQ (library.alerts.size(), 2);
}

INSTANTIATE_TEST_SUITE_P (PresetModel, PresetModelFailedSave, ::testing::ValuesIn (failedSaveCases),
                          [] (const auto& info) { return std::string (info.param.name); });

/** Records the type of every node added anywhere in a tree. */
class AddedNodes : public juce::ValueTree::Listener
{
public:
    // Keeps a ValueTree of its own, since listeners are attached to that object: with a temporary
    // the listener would be gone at once. The listener hears additions at any depth below it.
    explicit AddedNodes (juce::ValueTree treeToWatch) : tree (std::move (treeToWatch)) { tree.addListener (this); }
    ~AddedNodes() override { tree.removeListener (this); }

    void valueTreeChildAdded (juce::ValueTree&, juce::ValueTree& child) override
    {
        // Notes the node that was added, not the ones it already contains.
        types.add (child.getType().toString());
    }

    juce::StringArray types;

private:
    juce::ValueTree tree;
};

/** Records the name of every entry a raw watcher reports. */
class NamesSeen : public orv::FileWatchListener
{
public:
    void handleFileAction (orv::WatchId, const std::string&, const std::string& filename, orv::FileAction,
                           const std::string& oldFilename) override
    {
        // Locks, because the watcher may report from its own thread while the test calls seen.
        const std::lock_guard<std::mutex> lock (mutex);
        names.insert (filename);

        // A rename reports two names, and the old one can be the temporary file's.
        if (! oldFilename.empty())
            names.insert (oldFilename);
    }

    std::set<std::string> seen() const
    {
        // Returns a copy made under the lock, so the test can go through it while more events
        // arrive.
        const std::lock_guard<std::mutex> lock (mutex);
        return names;
    }

private:
    mutable std::mutex mutex;
    std::set<std::string> names;
};

// The save goes through a temporary file; a watcher sees it come and go
// under its recognisable name, and the tree never shows it.
TEST (PresetModelSaveTrace, TheTreeNeverShowsTheTemporaryFile)
{
    PresetLibrary library ([] (auto& f) { f.write ("user/old.nimbrel", stateText ({ { "Gain", 0.9f } })); });
    // Attached after the library was scanned, so the nodes of the first scan are not recorded.
    AddedNodes added (library.tree());
    // Declared before the watcher, so it is still there when the watcher is destroyed.
    NamesSeen names;
    orv::FileWatcher watcher;
    ASSERT_GE (watcher.addWatch (library.userFolder().getFullPathName().toStdString(), &names, true), 0);
    watcher.watch();

    const auto fresh = library.userFolder().getChildFile ("fresh.nimbrel");
    const auto old = library.userFolder().getChildFile ("old.nimbrel");
    library.save (fresh.getFullPathName());
    // Each save is followed to its selection before the next one starts, so the two do not mix.
    ASSERT_TRUE (orvtest::pumpUntil ([&] { return library.isSelected (fresh); }));
    library.save (old.getFullPathName());
    ASSERT_TRUE (orvtest::pumpUntil ([&] { return library.isSelected (old); }));
    // The raw watcher is independent of the library's own and may lag behind it, so it is waited
    // for separately.
    ASSERT_TRUE (orvtest::waitUntil ([&] { return names.seen().count ("old.nimbrel") != 0; }));
    juce::MessageManager::getInstance()->runDispatchLoopUntil (150);

    // The watcher saw the temporary files, and nothing but them and the
    // presets.
    int temporaries = 0;

    for (const auto& name : names.seen())
    {
        const auto temporary = juce::String (name).startsWith (orv::DirectoryModel::TemporaryFilePrefix);
        temporaries += temporary ? 1 : 0;
        EXPECT_TRUE (temporary || name == "fresh.nimbrel" || name == "old.nimbrel") << name;
    }

    // Two saves with one temporary file each. The names are kept in a set, so this also shows that
    // the two were named differently.
    EXPECT_EQ (temporaries, 2);
    // Saving over old.nimbrel keeps its node: only fresh.nimbrel is new to the tree.
    EXPECT_EQ (added.types, juce::StringArray ("fresh.nimbrel")) << added.types.joinIntoString (" ").toStdString();
    EXPECT_EQ (library.userFolder().getNumberOfChildFiles (juce::File::findFilesAndDirectories, "*"), 2);
}

// Two savers in one folder at once (two plug-in instances, say): each file
// ends up whole with the last content written to it, and nothing else is left.
TEST (PresetModelSaveTrace, ConcurrentSavesIntoOneFolder)
{
    orvtest::TestFolder folder;
    std::atomic<int> failures { 0 };

    const auto saver = [&] (const juce::String& name)
    {
        for (int i = 0; i < 200; ++i)
        {
            // Each round writes one character more than the last, so a file put together from two
            // rounds would not match. The final content is the name, 199 and 4199 times x.
            const auto text = name + " " + juce::String (i) + juce::String::repeatedString ("x", 4000 + i);
            juce::MemoryBlock data (text.toRawUTF8(), text.getNumBytesAsUTF8());

            if (! nrl::PresetModelSync::WriteFileAtomically (folder.file (name), data))
                ++failures;
        }
    };

    // The savers write to different files, so what they can disturb in each other is the folder
    // and the temporary files.
    std::thread first (saver, "a.nimbrel");
    std::thread second (saver, "b.nimbrel");
    first.join();
    second.join();

    EXPECT_EQ (failures.load(), 0);

    for (const juce::String name : { "a.nimbrel", "b.nimbrel" })
        EXPECT_EQ (folder.file (name).loadFileAsString(), name + " 199" + juce::String::repeatedString ("x", 4199));

    EXPECT_EQ (folder.get().getNumberOfChildFiles (juce::File::findFilesAndDirectories, "*"), 2);
}

TEST (PresetModelSaveRequest, EmptyPathOnlyRemovesItself)
{
    PresetLibrary library;
    // An empty path is no failure: it gives no alert and writes nothing, but the request is still
    // cleared.
    library.save ({});

    EXPECT_FALSE (library.tree().hasProperty (PresetModel::RequestWriteToPath));
    EXPECT_TRUE (library.alerts.isEmpty());
    EXPECT_EQ (library.presetName(), "init");
}

class GestureCounter : public juce::AudioProcessorParameter::Listener
{
public:
    void parameterValueChanged (int, float) override {}
    // Counts beginnings and ends apart, so a gesture that is not closed shows as unequal numbers.
    void parameterGestureChanged (int, bool starting) override { ++(starting ? begins : ends); }

    int begins = 0;
    int ends = 0;
};

TEST (PresetModelInit, ResetsEveryParameterOnceEachInAGesture)
{
    // The second case matters because a parameter already at its default must go through its
    // gesture too.
    const struct
    {
        const char* name;
        bool offDefaults;
    } cases[] = { { "AwayFromDefaults", true }, { "AlreadyAtDefaults", false } };

    for (const auto& c : cases)
    {
        PresetLibrary library;
        const char* identifiers[] = { "Gain", "Switch", "Amount" };
        std::vector<std::unique_ptr<GestureCounter>> counters;

        for (const auto* identifier : identifiers)
        {
            auto* parameter = library.processor.findParameter (identifier);

            // Gives 0.75 for Gain, 1 for Switch and 0.875 for Amount, each different from its
            // default of 0.5, 0 and 0.25.
            if (c.offDefaults)
                parameter->setValueNotifyingHost (1.0f - parameter->getDefaultValue() * 0.5f);

            // Held by pointer, because the parameter keeps the counter's address and a growing
            // vector would move its elements.
            counters.push_back (std::make_unique<GestureCounter>());
            parameter->addListener (counters.back().get());
        }

        // Any name but init, so that the check below sees it change back.
        library.tree().setProperty (PresetModel::CurrentPresetName, "something", nullptr);
        library.tree().setProperty (PresetModel::RequestLoadInit, true, nullptr);

        for (size_t i = 0; i < std::size (identifiers); ++i)
        {
            auto* parameter = library.processor.findParameter (identifiers[i]);
            EXPECT_FLOAT_EQ (parameter->getValue(), parameter->getDefaultValue()) << c.name << " " << identifiers[i];
            EXPECT_EQ (counters[i]->begins, 1) << c.name << " " << identifiers[i];
            EXPECT_EQ (counters[i]->ends, 1) << c.name << " " << identifiers[i];
            // Taken off before the counters go, which happens ahead of the library and its
            // parameters.
            parameter->removeListener (counters[i].get());
        }

        EXPECT_EQ (library.presetName(), "init") << c.name;
        EXPECT_FALSE (library.tree().hasProperty (PresetModel::RequestLoadInit)) << c.name;
    }
}

TEST (PresetModelLibrary, FilesComingLaterAreShownAndLoad)
{
    PresetLibrary library;
    // The folder Later is new as well, so the watcher has to pick up a folder together with the
    // preset in it.
    const auto preset = library.folder.write ("user/Later/late.nimbrel", stateText ({ { "Gain", 0.7f } }));
    library.folder.write ("user/Later/notes.txt", "");

    ASSERT_TRUE (orvtest::pumpUntil ([&] { return findByPath (library.tree(), preset).isValid(); }));
    library.select (preset);

    EXPECT_FLOAT_EQ (library.processor.value ("Gain"), 0.7f);
    EXPECT_EQ (library.presetName(), "late");
    // The folder appears with its preset, and notes.txt beside it does not.
    EXPECT_EQ (orvtest::dumpTree (library.tree()), "system/[user/[Later/[late.nimbrel]]]");
}

// What arrives while the library is open follows the scan's rule: files
// that are no presets never show, nor do folders until a preset arrives in
// them.
TEST (PresetModelLibrary, OnlyPresetsArriving)
{
    PresetLibrary library ([] (auto& f) { f.write ("user/P1.nimbrel", "<state/>"); });
    const auto before = orvtest::dumpTree (library.tree());

    // Files with another extension or none, a preset's name with more behind it, and folders with
    // nothing to show: none of these may change the tree.
    library.folder.write ("user/notes.txt", "");
    library.folder.write ("user/readme", "");
    library.folder.write ("user/Sub/log.log", "");
    library.folder.write ("user/P1.nimbrel.bak", "");
    library.folder.makeFolder ("user/Empty");
    // The content is a valid preset, but the name decides.
    library.folder.file ("user/P1.nimbrel").copyFileTo (library.folder.file ("user/Sub/P1 copy.nimbrel.bak"));
    // Written last: once it shows, everything before it has arrived.
    const auto last = library.folder.write ("system/last.nimbrel", "<state/>");

    ASSERT_TRUE (orvtest::pumpUntil ([&] { return findByPath (library.tree(), last).isValid(); }));
    juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
    EXPECT_EQ (orvtest::dumpTree (library.tree()), "system/[last.nimbrel,user/[P1.nimbrel]]") << before;

    // The folder was made above and left out as empty; its first preset must bring it in, so it
    // has to be watched although it is not shown.
    const auto arriving = library.folder.write ("user/Empty/now.nimbrel", "<state/>");
    ASSERT_TRUE (orvtest::pumpUntil ([&] { return findByPath (library.tree(), arriving).isValid(); }));
    EXPECT_EQ (orvtest::dumpTree (library.tree()), "system/[last.nimbrel,user/[Empty/[now.nimbrel],P1.nimbrel]]");
}

TEST (PresetModelLibrary, UserFolderRemovedAndMadeAgainIsWatchedAgain)
{
    PresetLibrary library ([] (auto& f) { f.write ("user/first.nimbrel", stateText ({ { "Gain", 0.7f } })); });
    // Looks the node up each time, because the folder made again gets a new node and a kept handle
    // would go on showing the old one.
    const auto userNode = [&] { return library.tree().getChildWithName ("user"); };
    ASSERT_TRUE (userNode().isValid());

    library.userFolder().deleteRecursively();
    ASSERT_TRUE (orvtest::pumpUntil ([&] { return ! userNode().isValid(); })) << orvtest::dumpTree (library.tree());

    // Makes the folder and the file in one go, so the preset may be there before the new folder is
    // watched.
    const auto back = library.folder.write ("user/back.nimbrel", stateText ({ { "Gain", 0.3f } }));
    ASSERT_TRUE (orvtest::pumpUntil ([&] { return findByPath (library.tree(), back).isValid(); }))
        << orvtest::dumpTree (library.tree());
    EXPECT_EQ (orvtest::dumpTree (library.tree()), "system/[user/[back.nimbrel]]");

    const auto saved = library.userFolder().getChildFile ("saved.nimbrel");
    // A save depends on the watcher for its selection, so this shows that the new folder is
    // followed like the old one.
    library.save (saved.getFullPathName());
    EXPECT_TRUE (orvtest::pumpUntil ([&] { return library.isSelected (saved); })) << orvtest::dumpTree (library.tree());
    EXPECT_EQ (library.presetName(), "saved");
}

TEST (PresetModelLibrary, DestroyedWhileEventsArrive)
{
    orvtest::TestFolder folder;
    // Made before the first round and destroyed after the last, so each model is built and torn
    // down while the user folder is in use.
    orvtest::Churn churn (folder.file ("user"), 3, PresetModel::PresetFileExtension);

    TestProcessor processor;

    for (int round = 0; round < 6; ++round)
    {
        auto model = std::make_unique<PresetModel> (folder.file ("system"), folder.file ("user"));
        auto sync = std::make_unique<nrl::PresetModelSync> (model->getTree(), processor, [] (auto&, auto&) {});
        EXPECT_TRUE (orvtest::pumpUntil ([&] { return model->getTree().getChildWithName ("user").getNumChildren() > 0; },
                                         1000));
        // Sleeps without running the message loop, so that changes reported meanwhile are still
        // waiting when the teardown begins.
        juce::Thread::sleep (20);
        // This handle keeps the nodes alive after the model is gone, so that late changes to them
        // can be seen.
        auto tree = model->getTree();
        // The sync goes before the model whose tree it was given, as in PresetLibrary.
        sync.reset();
        model.reset();
        const auto afterTeardown = orvtest::dumpTree (tree);
        // Runs the messages still waiting, which is when a callback into the destroyed objects
        // would strike.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);

        // Changes posted before the teardown reach neither the tree nor the
        // processor.
        EXPECT_EQ (orvtest::dumpTree (tree), afterTeardown);
        // A new processor serves as the measure: no round selected a preset, so all parameters
        // must be at their defaults.
        EXPECT_EQ (processor.state(), TestProcessor().state());
    }
}

} // namespace
