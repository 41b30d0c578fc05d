#include "support/JuceAssertions.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <iostream>
#include <mutex>
#include <streambuf>
#include <string>
#include <vector>

// Without it a Debug build prints its assertions past the logger, and no
// test could fail on one.
#if JUCE_DEBUG && ! JUCE_LOG_ASSERTIONS
 #error "JUCE_LOG_ASSERTIONS must be on wherever JUCE's assertions are compiled in"
#endif

namespace nrltest
{
namespace
{
#if JUCE_DEBUG || JUCE_LOG_ASSERTIONS
constexpr bool assertionsCompiledIn = true;
#else
constexpr bool assertionsCompiledIn = false;
#endif

const juce::String assertionPrefix ("JUCE Assertion failure in ");

// JUCE's own assertions that fire whatever our code does. They still print.
struct Tolerated
{
    const char* file;
    int line;
};

constexpr Tolerated tolerated[] = {
    // The host's restartComponent off its message thread: on Linux, JUCE's
    // VST3 wrapper serves its messages on a thread of its own until a host
    // window brings the host's run loop, and from there it reports the
    // latency that prepareToPlay set.
    { "juce_VST3PluginFormat.cpp", 3635 },
};

bool isTolerated (const juce::String& file, int line)
{
    for (const auto& t : tolerated)
        if (file == t.file && line == t.line)
            return true;

    return false;
}
} // namespace

/** Takes the place of JUCE's debug output, which prints every message to
    the standard error stream; failed assertions are also counted. JUCE
    logs from whichever thread asserted. */
class AssertionLogger final : public juce::Logger
{
public:
    static AssertionLogger& get()
    {
        static AssertionLogger logger;
        return logger;
    }

    void logMessage (const juce::String& message) override
    {
        const std::lock_guard lock (mutex);
        handleLine (message);
    }

    /** One line of output, from the logger or the standard error stream;
        the caller holds the mutex. */
    void handleLine (const juce::String& line)
    {
        if (! line.startsWith (assertionPrefix))
        {
            print (line);
            return;
        }

        const auto where = line.substring (assertionPrefix.length());
        const auto file = where.upToLastOccurrenceOf (":", false, false);

        for (auto* scope = expected; scope != nullptr; scope = scope->outer)
        {
            if (file == scope->file)
            {
                ++scope->seen;
                return;
            }
        }

        print (line);

        if (! isTolerated (file, where.fromLastOccurrenceOf (":", false, false).getIntValue()))
            (inTest ? duringTest : outsideTests).push_back (where.toStdString());
    }

    void print (const juce::String& line)
    {
        const auto text = line.toStdString() + "\n";
        output->sputn (text.data(), (std::streamsize) text.size());
        output->pubsync();
    }

    std::mutex mutex;
    // The standard error stream's own buffer, also while the tap below reads it.
    std::streambuf* output = std::cerr.rdbuf();
    ExpectedJuceAssertions* expected = nullptr;
    bool inTest = false;
    std::vector<std::string> duringTest, outsideTests;
};

namespace
{
std::string listed (const std::vector<std::string>& places)
{
    std::string text;

    for (const auto& place : places)
        text += "\n  " + place;

    return text;
}

/** Fails the test during which an unexpected assertion fired. gtest calls
    the listeners' OnTestEnd in reverse order, so this one adds its failure
    before the printer reports the test. */
class FailOnAssertions final : public testing::EmptyTestEventListener
{
    void OnTestStart (const testing::TestInfo&) override
    {
        auto& logger = AssertionLogger::get();
        const std::lock_guard lock (logger.mutex);
        logger.inTest = true;
        logger.duringTest.clear();
    }

    void OnTestEnd (const testing::TestInfo&) override
    {
        auto& logger = AssertionLogger::get();
        std::vector<std::string> fired;

        {
            const std::lock_guard lock (logger.mutex);
            logger.inTest = false;
            fired.swap (logger.duringTest);
        }

        if (! fired.empty())
            ADD_FAILURE() << "JUCE assertions failed during this test:" << listed (fired);
    }
};
} // namespace

namespace
{
/** Takes std::cerr's output line by line, as JUCE writes its debug output,
    and hands each whole line to the logger. */
class StandardErrorTap final : public std::streambuf
{
public:
    static StandardErrorTap& get()
    {
        static StandardErrorTap tap;
        return tap;
    }

    /** What was written after the last line break. */
    void flushPending()
    {
        auto& logger = AssertionLogger::get();
        const std::lock_guard lock (logger.mutex);

        if (! line.empty())
            logger.handleLine (juce::String::fromUTF8 (line.data(), (int) line.size()));

        line.clear();
    }

protected:
    int overflow (int c) override
    {
        if (c != traits_type::eof())
        {
            const auto ch = traits_type::to_char_type (c);
            xsputn (&ch, 1);
        }

        return traits_type::not_eof (c);
    }

    std::streamsize xsputn (const char* text, std::streamsize size) override
    {
        auto& logger = AssertionLogger::get();
        const std::lock_guard lock (logger.mutex);

        for (std::streamsize i = 0; i < size; ++i)
        {
            if (text[i] != '\n')
            {
                line += text[i];
                continue;
            }

            logger.handleLine (juce::String::fromUTF8 (line.data(), (int) line.size()));
            line.clear();
        }

        return size;
    }

private:
    std::string line;
};
} // namespace

JuceAssertionFailures::JuceAssertionFailures (bool alsoOnStandardError)
{
    juce::Logger::setCurrentLogger (&AssertionLogger::get());

    if (alsoOnStandardError)
        std::cerr.rdbuf (&StandardErrorTap::get());

    testing::UnitTest::GetInstance()->listeners().Append (new FailOnAssertions);
}

JuceAssertionFailures::~JuceAssertionFailures()
{
    juce::Logger::setCurrentLogger (nullptr);

    if (std::cerr.rdbuf() == &StandardErrorTap::get())
    {
        StandardErrorTap::get().flushPending();
        std::cerr.rdbuf (AssertionLogger::get().output);
    }
}

int JuceAssertionFailures::reportOutsideTests() const
{
    auto& logger = AssertionLogger::get();
    const std::lock_guard lock (logger.mutex);

    if (! logger.outsideTests.empty())
        std::cerr << "JUCE assertions failed outside any test:" << listed (logger.outsideTests) << std::endl;

    return (int) logger.outsideTests.size();
}

ExpectedJuceAssertions::ExpectedJuceAssertions (const char* fileIn, int count) : file (fileIn), expected (count)
{
    auto& logger = AssertionLogger::get();
    const std::lock_guard lock (logger.mutex);
    outer = logger.expected;
    logger.expected = this;
}

ExpectedJuceAssertions::~ExpectedJuceAssertions()
{
    auto& logger = AssertionLogger::get();

    {
        const std::lock_guard lock (logger.mutex);
        logger.expected = outer;
    }

    EXPECT_EQ (seen, assertionsCompiledIn ? expected : 0) << "failed JUCE assertions in " << file;
}
} // namespace nrltest
