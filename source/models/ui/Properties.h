#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace nrl
{
/** The user's settings file, "nimbrel.settings" in the folder "PelkAudio"
    of the home folder (of the application-data folder on Windows), in
    JUCE's XML properties format. Read once when this object is made and
    written back whenever a stored text changes.

    The file is read here, not by JUCE's PropertiesFile, which opens and
    parses whatever the path names: only a regular file of a settings file's
    size with shallow nesting is read; anything else reads as empty and is
    left alone until a setting changes, when it is replaced by renaming a
    new file over it. Message thread only. */
class Properties
{
public:
    Properties();
    ~Properties();

    /** Stores the value's text under the key and saves the file when that
        changes the stored text (or an earlier save failed). An empty key
        only saves. A file that cannot be written leaves the value in
        memory. */
    void set (const juce::Identifier& key, const juce::var& value);

    /** The stored text; void when the key is absent or its text empty. */
    juce::var get (const juce::Identifier& key) const;

    static juce::PropertiesFile::Options getOptions();

    /** The file holds a few short keys; this is far above any real one. */
    static constexpr size_t MaxFileBytes = 1 << 20;

private:
    void read();
    bool save();

    juce::File file;
    juce::PropertySet values;
    bool needsSaving = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Properties)
};

} // namespace nrl
