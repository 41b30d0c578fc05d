#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace nrl
{
/** The user's settings file, "nimbrel.settings" in the folder "PelkAudio"
    of the home folder (of the application-data folder on Windows), in
    JUCE's XML properties format. Open while this object lives.
    Message thread only. */
class Properties
{
public:
    Properties();
    ~Properties();

    /** Stores the value's text under the key and saves the file at once.
        An empty key only saves. A file that cannot be written leaves the
        value in memory. */
    void set (const juce::Identifier& key, const juce::var& value);

    /** The stored text; void when the key is absent or its text empty. */
    juce::var get (const juce::Identifier& key) const;

    static juce::PropertiesFile::Options getOptions();

private:
    std::unique_ptr<juce::ApplicationProperties> properties;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Properties)
};

} // namespace nrl
