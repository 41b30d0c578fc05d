#pragma once

#include "orv/TestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

/** Points HOME at a fresh temporary folder while it lives, so that the
    settings file and the user preset folder land there and never in the
    real home folder. Each test runs in its own process under CTest, so
    nothing else sees the change. */
class TemporaryHome
{
public:
    TemporaryHome()
    {
        if (const char* home = std::getenv ("HOME"))
            previous = home;

        ::setenv ("HOME", folder.get().getFullPathName().toRawUTF8(), 1);
    }

    ~TemporaryHome()
    {
        if (previous.has_value())
            ::setenv ("HOME", previous->c_str(), 1);
        else
            ::unsetenv ("HOME");
    }

    /** Where the editor's settings are stored below this home. */
    juce::File settingsFile() const { return folder.file ("PelkAudio/nimbrel.settings"); }

    /** Writes a settings file with these keys and texts. */
    void writeSettings (std::initializer_list<std::pair<const char*, const char*>> values) const
    {
        juce::XmlElement root ("PROPERTIES");

        for (const auto& [key, text] : values)
        {
            auto* value = root.createNewChildElement ("VALUE");
            value->setAttribute ("name", key);
            value->setAttribute ("val", text);
        }

        settingsFile().getParentDirectory().createDirectory();
        ASSERT_TRUE (root.writeTo (settingsFile()));
    }

    /** The stored text of a key; empty when the file or the key is missing. */
    juce::String readSetting (const char* key) const
    {
        const auto root = juce::parseXML (settingsFile());

        if (root == nullptr)
            return {};

        for (auto* value : root->getChildIterator())
            if (value->getStringAttribute ("name") == key)
                return value->getStringAttribute ("val");

        return {};
    }

    orvtest::TestFolder folder;

private:
    std::optional<std::string> previous;
};
