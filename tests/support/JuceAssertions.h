#pragma once

/** JUCE's failed assertions as test failures. Where assertions are compiled
    in (Debug), JUCE logs each failed jassert through juce::Logger; the
    tests' main installs a logger that counts them, and a gtest listener
    fails the test during which one fired, unless a scope below expected
    it. Release builds compile the assertions out; nothing is counted. */
namespace nrltest
{
/** Lives in main around the whole run: installs the logger and the
    listener, and removes the logger again. */
class JuceAssertionFailures
{
public:
    /** A plug-in module that the test loads has a JUCE of its own, whose
        assertions reach no logger of ours; they are printed to std::cerr,
        which the module shares with the test, so with `alsoOnStandardError`
        its lines are read there too. */
    explicit JuceAssertionFailures (bool alsoOnStandardError = false);
    ~JuceAssertionFailures();

    /** Prints and counts the unexpected assertions that fired outside any
        test (while JUCE started or shut down); main fails the run on any. */
    int reportOutsideTests() const;

    JuceAssertionFailures (const JuceAssertionFailures&) = delete;
    JuceAssertionFailures& operator= (const JuceAssertionFailures&) = delete;
};

/** For its own lifetime, expects exactly `count` failed assertions from
    JUCE's file `file` (the file name alone, e.g. "juce_NormalisableRange.h"),
    for a test that feeds JUCE a value it asserts on, on purpose. Those
    neither print nor fail; any other assertion still fails the test. In a
    build without assertions it expects none. */
class ExpectedJuceAssertions
{
public:
    ExpectedJuceAssertions (const char* file, int count);
    ~ExpectedJuceAssertions();

    ExpectedJuceAssertions (const ExpectedJuceAssertions&) = delete;
    ExpectedJuceAssertions& operator= (const ExpectedJuceAssertions&) = delete;

private:
    friend class AssertionLogger;

    const char* file;
    int expected;
    int seen = 0;
    ExpectedJuceAssertions* outer;
};
} // namespace nrltest
