/*
 * Exercises kra::PluginProcessor as a host would: parameters are registered, blocks are run, and
 * state is saved and loaded. RecordingProcessor defines public and hidden parameters whose
 * onChange callbacks append to calls, and its processBlock does nothing but dispatch. A value set
 * or loaded is therefore stored at once but reaches calls only when runBlock runs. The state tests
 * compare the saved XML byte by byte and check which texts are applied, skipped or refused when
 * loading.
 */
#include <gtest/gtest.h>
#include <kra_processor/kra_processor.h>

namespace
{
/** A processor with a handful of public and hidden parameters that records
    every on-change call. */
class RecordingProcessor final : public kra::PluginProcessor
{
public:
    // Fills both directors first and creates the parameters last, so each record has its range and
    // callback before createAll reads it. Public parameters go through one handler and hidden ones
    // through the other.
    RecordingProcessor()
        : kra::PluginProcessor (BusesProperties().withOutput ("Output", juce::AudioChannelSet::stereo(), true))
    {
        // Defined out of text order on purpose: the registry sorts by identifier text.
        addFloat (publicDirector, "a", { 0.0f, 1.0f }, 0.5f);
        addFloat (publicDirector, "Zeta", { 20.0f, 20000.0f }, 20.0f);

        kra::IntParameterOptions count;
        count.identifier = "VoiceCount";
        count.minimum = 1;
        count.maximum = 16;
        count.defaultValue = 8;
        count.onChange = recorder ("VoiceCount");
        publicDirector.intParameters.push_back (count);

        publicDirector.addBool ("Bypass", false).onChange = recorder ("Bypass");
        addFloat (internalDirector, "Hidden_Effect_VectorSpace1X", { -1.0f, 1.0f }, 0.0f);

        kra::ParameterCreationHandler (*this).createAll (publicDirector);
        kra::PrivateParameterCreationHandler (*this).createAll (internalDirector);
    }

    const juce::String getName() const override { return "Recording"; }
    void prepareToPlay (double, int) override {}
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override { dispatchParameterChanges(); }
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }

    // Takes a normalised value. The identifier must be one registered in the constructor, because
    // the result of findParameter is dereferenced directly.
    void set (const juce::Identifier& id, float normalised) { findParameter (id)->setValue (normalised); }
    float get (const juce::Identifier& id) const { return findParameter (id)->getValue(); }

    juce::String saveText()
    {
        juce::MemoryBlock block;
        getStateInformation (block);
        return block.toString();
    }

    // Passes the length in bytes, not characters, and without the terminating zero.
    void load (const juce::String& text) { setStateInformation (text.toRawUTF8(), (int) text.getNumBytesAsUTF8()); }

    // Identifier and real value of each callback, in the order of dispatch.
    std::vector<std::pair<juce::String, float>> calls;

private:
    // Captures the identifier by value, since the parameter String ends with this call, and the
    // processor by pointer, so the callback is valid only while this object lives.
    kra::OnChangeFunction recorder (juce::String id)
    {
        return [this, id] (float v) { calls.emplace_back (id, v); };
    }

    void addFloat (kra::ParameterDirector& director, const char* id, juce::NormalisableRange<float> range, float def)
    {
        director.addFloat (id, range, def).onChange = recorder (id);
    }

    kra::ParameterDirector publicDirector, internalDirector;
};

// Runs one dispatch. The sample data does not matter, as processBlock leaves the buffer alone.
void runBlock (RecordingProcessor& p)
{
    juce::AudioBuffer<float> buffer (2, 16);
    juce::MidiBuffer midi;
    p.processBlock (buffer, midi);
}

// Capitals come before lower-case letters in code point order: Z is 90 and a is 97, so Zeta
// precedes a although a was defined first.
TEST (KraProcessorRegistry, ListsIdentifiersInCodePointOrder)
{
    RecordingProcessor p;
    const auto ids = p.getParameterIdList();
    const std::vector<juce::Identifier> expected { "Bypass", "Hidden_Effect_VectorSpace1X", "VoiceCount", "Zeta", "a" };
    EXPECT_EQ (ids, expected);
}

TEST (KraProcessorRegistry, HidesInternalParametersFromTheHost)
{
    RecordingProcessor p;
    juce::StringArray hostIds;
    for (auto* parameter : p.getParameters())
        hostIds.add (dynamic_cast<kra::Parameter*> (parameter)->getParameterID());

    // Creation order: floats, then ints, then bools, each as defined.
    EXPECT_EQ (hostIds, juce::StringArray ({ "a", "Zeta", "VoiceCount", "Bypass" }));
}

// The callbacks run in identifier order, not creation order, and include the hidden parameter.
// They get real values: VoiceCount reports 8, not 7/15.
TEST (KraProcessorDispatch, FirstBlockDispatchesEverythingOnceWithRealValues)
{
    RecordingProcessor p;
    runBlock (p);

    const std::vector<std::pair<juce::String, float>> expected {
        { "Bypass", 0.0f }, { "Hidden_Effect_VectorSpace1X", 0.0f }, { "VoiceCount", 8.0f }, { "Zeta", 20.0f }, { "a", 0.5f }
    };
    EXPECT_EQ (p.calls, expected);
}

TEST (KraProcessorDispatch, UnchangedValuesDoNotDispatchAgain)
{
    RecordingProcessor p;
    runBlock (p);
    // The first block dispatches every parameter, so its calls are dropped before the changes
    // under test.
    p.calls.clear();

    runBlock (p);
    EXPECT_TRUE (p.calls.empty());

    p.set ("Zeta", 1.0f);
    p.set ("Zeta", 0.0f); // back to the value already dispatched
    runBlock (p);
    EXPECT_TRUE (p.calls.empty());

    // The range of a is 0..1, so normalised 0.25 is also the real value. The second block must add
    // nothing.
    p.set ("a", 0.25f);
    runBlock (p);
    runBlock (p);
    ASSERT_EQ (p.calls.size(), 1u);
    EXPECT_EQ (p.calls[0], std::make_pair (juce::String ("a"), 0.25f));
}

TEST (KraProcessorDispatch, HiddenParametersFireOncePerChange)
{
    RecordingProcessor p;
    runBlock (p);
    p.calls.clear();

    p.set ("Hidden_Effect_VectorSpace1X", 1.0f);
    runBlock (p);
    runBlock (p);

    ASSERT_EQ (p.calls.size(), 1u);
    EXPECT_EQ (p.calls[0], std::make_pair (juce::String ("Hidden_Effect_VectorSpace1X"), 1.0f));
}

// Loading keeps 1.5 as the stored value. Only the dispatch limits it to 1, which converts to the
// upper end, 20000.
TEST (KraProcessorDispatch, OutOfRangeValueIsClampedBeforeConversion)
{
    RecordingProcessor p;
    runBlock (p);
    p.calls.clear();

    p.load (R"(<state><param id="Zeta" val="1.5"/></state>)");
    EXPECT_FLOAT_EQ (p.get ("Zeta"), 1.5f) << "stored as given";
    runBlock (p);
    ASSERT_EQ (p.calls.size(), 1u);
    EXPECT_FLOAT_EQ (p.calls[0].second, 20000.0f);
}

// Fixes the format: CRLF line ends, an empty line after the declaration, identifiers in registry
// order with hidden ones included, and normalised values with up to six significant digits. So 1/3
// is written as 0.333333 and the untouched Hidden_Effect_VectorSpace1X, at the middle of -1..1, as
// 0.5.
TEST (KraProcessorState, WritesTheStateXmlByteForByte)
{
    RecordingProcessor p;
    p.set ("a", 1.0e-5f);
    p.set ("Zeta", 1.0f / 3.0f);
    p.set ("Bypass", 1.0f);

    // Seven eighths of 1..16 is 8.0 real: normalised 7/15.
    const juce::String expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
        "\r\n"
        "<state>\r\n"
        "  <param id=\"Bypass\" val=\"1\"/>\r\n"
        "  <param id=\"Hidden_Effect_VectorSpace1X\" val=\"0.5\"/>\r\n"
        "  <param id=\"VoiceCount\" val=\"0.466667\"/>\r\n"
        "  <param id=\"Zeta\" val=\"0.333333\"/>\r\n"
        "  <param id=\"a\" val=\"1e-05\"/>\r\n"
        "</state>\r\n";

    EXPECT_EQ (p.saveText(), expected);
}

// When the line grows too long, the next attribute moves to a new line, indented by nine spaces so
// that it stands under the first one.
TEST (KraProcessorState, WrapsAttributesOfLongLines)
{
    class LongIdProcessor final : public kra::PluginProcessor
    {
    public:
        LongIdProcessor() : kra::PluginProcessor (BusesProperties())
        {
            director.addFloat ("AVeryLongParameterIdentifierThatKeepsGoingAndGoing_Effect", { 0.0f, 1.0f }, 0.25f);
            kra::ParameterCreationHandler (*this).createAll (director);
        }
        const juce::String getName() const override { return {}; }
        void prepareToPlay (double, int) override {}
        void releaseResources() override {}
        void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
        juce::AudioProcessorEditor* createEditor() override { return nullptr; }
        kra::ParameterDirector director;
    };

    LongIdProcessor p;
    juce::MemoryBlock block;
    p.getStateInformation (block);

    const juce::String expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
        "\r\n"
        "<state>\r\n"
        "  <param id=\"AVeryLongParameterIdentifierThatKeepsGoingAndGoing_Effect\"\r\n"
        "         val=\"0.25\"/>\r\n"
        "</state>\r\n";
    EXPECT_EQ (block.toString(), expected);
}

// getStateInformation must keep the bytes already in the block: the text after the six of the
// prefix equals a fresh save, and no zero byte is added at the end.
TEST (KraProcessorState, SavingAppendsToWhatTheBlockHolds)
{
    RecordingProcessor p;
    juce::MemoryBlock block ("prefix", 6);
    p.getStateInformation (block);

    const auto text = block.toString();
    EXPECT_TRUE (text.startsWith ("prefix<?xml version"));
    EXPECT_EQ (text.substring (6), p.saveText());
    EXPECT_NE (static_cast<const char*> (block.getData())[block.getSize() - 1], '\0') << "no terminating zero";
}

// Saving rounds, so 0.123456789 becomes 0.123457 and the loaded float is not the one that was set.
// The text is stable all the same, which is what this compares.
TEST (KraProcessorState, SaveLoadSaveGivesIdenticalBytes)
{
    RecordingProcessor source;
    source.set ("a", 0.123456789f);
    source.set ("Zeta", 0.999999f);
    source.set ("Hidden_Effect_VectorSpace1X", 0.0001f);
    const auto first = source.saveText();

    RecordingProcessor copy;
    copy.load (first);
    EXPECT_EQ (copy.saveText(), first);
}

struct ReadCase
{
    const char* what;
    const char* text;
    float expectedA;    // "a" starts at 0.5
    float expectedZeta; // "Zeta" starts at 0
};

class KraProcessorStateRead : public testing::TestWithParam<ReadCase>
{
};

// Checks both parameters in each case, so a row also shows what the text must leave at its
// starting value.
TEST_P (KraProcessorStateRead, AppliesWhatTheTextHolds)
{
    const auto& c = GetParam();
    RecordingProcessor p;
    p.load (c.text);
    EXPECT_FLOAT_EQ (p.get ("a"), c.expectedA) << c.what;
    EXPECT_FLOAT_EQ (p.get ("Zeta"), c.expectedZeta) << c.what;
}

// Elements are judged one by one: an unknown identifier or an unusable number skips only that
// element, while text that is not well formed or carries a document type changes nothing. A
// missing val counts as 0, unlike nan, which is skipped. 1e300 fits a double but not a float, and
// -2 is kept because limiting happens at dispatch. With both uid and id present, uid picks the
// parameter, so Zeta changes and a stays at 0.5.
INSTANTIATE_TEST_SUITE_P (
    Texts,
    KraProcessorStateRead,
    testing::Values (
        ReadCase { "both", R"(<state><param id="a" val="0.1"/><param id="Zeta" val="0.2"/></state>)", 0.1f, 0.2f },
        ReadCase { "uid wins over id", R"(<state><param id="a" uid="Zeta" val="0.7"/></state>)", 0.5f, 0.7f },
        ReadCase { "another root tag", R"(<preset><param id="a" val="0.9"/></preset>)", 0.9f, 0.0f },
        ReadCase { "unknown identifier skipped", R"(<state><param id="nope" val="0.9"/><param id="a" val="0.3"/></state>)", 0.3f, 0.0f },
        ReadCase { "missing identifier skipped", R"(<state><param val="0.9"/></state>)", 0.5f, 0.0f },
        ReadCase { "missing val sets 0", R"(<state><param id="a"/></state>)", 0.0f, 0.0f },
        ReadCase { "out-of-range val stored as given", R"(<state><param id="a" val="-2"/></state>)", -2.0f, 0.0f },
        ReadCase { "not a number skipped", R"(<state><param id="a" val="nan"/><param id="Zeta" val="inf"/></state>)", 0.5f, 0.0f },
        ReadCase { "beyond float range skipped", R"(<state><param id="a" val="1e300"/></state>)", 0.5f, 0.0f },
        ReadCase { "other child tags skipped", R"(<state><value id="a" val="0.9"/></state>)", 0.5f, 0.0f },
        ReadCase { "nested params are not direct children", R"(<state><group><param id="a" val="0.9"/></group></state>)", 0.5f, 0.0f },
        ReadCase { "later element wins", R"(<state><param id="a" val="0.1"/><param id="a" val="0.6"/></state>)", 0.6f, 0.0f },
        ReadCase { "not XML", "this is not xml", 0.5f, 0.0f },
        ReadCase { "truncated XML", R"(<state><param id="a" val="0.1"/>)", 0.5f, 0.0f },
        ReadCase { "empty", "", 0.5f, 0.0f },
        ReadCase { "the param tag matches exactly", R"(<state><PARAM id="a" val="0.9"/><Param id="Zeta" val="0.4"/></state>)", 0.5f, 0.0f },
        ReadCase { "declaration, comments, character data and '>' in a value",
                   R"(<?xml version="1.0"?><!-- a > b <c> --><state note="x > y"><param id="a" val="0.4"/><![CDATA[<x><y>]]></state>)",
                   0.4f, 0.0f },
        ReadCase { "a document type is refused, recursive entities and all",
                   R"(<!DOCTYPE state [<!ENTITY a "x&a;">]><state><param id="a" val="0.9"/><param id="Zeta" val="&a;"/></state>)",
                   0.5f, 0.0f }));

// The parser recurses once per level; a state is two levels deep, and text
// nested far deeper is refused before the parser sees it.
TEST (KraProcessorState, DeeplyNestedTextIsRefused)
{
    // The first two rows sit on both sides of the limit: MaxStateDepth levels load and one more
    // does not. The last row goes far past it.
    const struct
    {
        int depth;
        bool loads;
    } cases[] = { { kra::PluginProcessor::MaxStateDepth, true }, { kra::PluginProcessor::MaxStateDepth + 1, false }, { 30000, false } };

    for (const auto& c : cases)
    {
        // The state element is itself one level, so depth - 1 nested elements make up the total.
        const auto nested = c.depth - 1;
        const auto text = R"(<state><param id="a" val="0.25"/>)" + juce::String::repeatedString ("<n>", nested)
                          + juce::String::repeatedString ("</n>", nested) + "</state>";

        RecordingProcessor p;
        p.load (text);
        // The param element stands before the nesting, so a reader that applied elements until it
        // met the limit would leave 0.25. Finding 0.5 shows that the text was refused as a whole.
        EXPECT_FLOAT_EQ (p.get ("a"), c.loads ? 0.25f : 0.5f) << c.depth;
        EXPECT_EQ (kra::PluginProcessor::parseStateText (text) != nullptr, c.loads) << c.depth;
    }
}

TEST (KraProcessorState, LoadingLeavesUnmentionedParametersAlone)
{
    RecordingProcessor p;
    p.set ("Zeta", 0.8f);
    p.load (R"(<state><param id="a" val="0.2"/></state>)");
    EXPECT_FLOAT_EQ (p.get ("Zeta"), 0.8f);
}

TEST (KraProcessorState, SizeRules)
{
    // Holds a zero byte in the middle followed by broken markup, so the load with size -1 succeeds
    // only if reading stops at that zero.
    const char text[] = "<state><param id=\"a\" val=\"0.2\"/></state>\0<junk";

    RecordingProcessor negative;
    negative.setStateInformation (text, -1);
    EXPECT_FLOAT_EQ (negative.get ("a"), 0.2f) << "a negative size reads up to the first zero byte";

    RecordingProcessor zero;
    zero.setStateInformation (text, 0);
    // Null data is ignored even when the size claims ten bytes, just as size 0 is ignored with
    // valid data.
    zero.setStateInformation (nullptr, 10);
    EXPECT_FLOAT_EQ (zero.get ("a"), 0.5f);
}

// A load must tell listeners about the change, once and with the normalised value.
TEST (KraProcessorState, LoadingNotifiesParameterListeners)
{
    struct Listener : juce::AudioProcessorParameter::Listener
    {
        void parameterValueChanged (int, float v) override { values.push_back (v); }
        void parameterGestureChanged (int, bool) override {}
        std::vector<float> values;
    };

    RecordingProcessor p;
    Listener listener;
    p.findParameter ("a")->addListener (&listener);
    p.load (R"(<state><param id="a" val="0.4"/></state>)");
    // The listener is destroyed before the processor, and the parameter holds only a pointer to
    // it, so it is removed while both still exist.
    p.findParameter ("a")->removeListener (&listener);

    EXPECT_EQ (listener.values, std::vector<float> { 0.4f });
}

} // namespace
