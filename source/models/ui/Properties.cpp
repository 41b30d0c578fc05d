#include "Properties.h"

#include <kra_processor/kra_processor.h>

#include <map>

namespace nrl
{
namespace
{
    // JUCE's XML properties format.
    constexpr const char* FileTag = "PROPERTIES";
    constexpr const char* ValueTag = "VALUE";
    constexpr const char* NameAttribute = "name";
    constexpr const char* ValueAttribute = "val";
} // namespace

juce::PropertiesFile::Options Properties::getOptions()
{
    juce::PropertiesFile::Options options;
    options.applicationName = "nimbrel";
    options.filenameSuffix = "settings";
    options.folderName = "PelkAudio";
    options.osxLibrarySubFolder = "Application Support";
    options.commonToAllUsers = false;
    options.ignoreCaseOfKeyNames = false;
    options.doNotSave = false;
    options.millisecondsBeforeSaving = 3000;
    options.storageFormat = juce::PropertiesFile::storeAsXML;
    options.processLock = nullptr;
    return options;
}

Properties::Properties()
    : file (getOptions().getDefaultFile()),
      values (getOptions().ignoreCaseOfKeyNames)
{
    read();
}

Properties::~Properties()
{
    if (needsSaving)
        save();
}

void Properties::read()
{
    const auto data = kra::RegularFileReader::read (file.getFullPathName().toStdString(), MaxFileBytes);

    if (! data.has_value())
        return;

    // The check that guards the state guards this file too: the parser
    // recurses once per level of nesting.
    const auto document = kra::PluginProcessor::parseStateText (
        juce::String::createStringFromData (data->getData(), (int) data->getSize()));

    if (document == nullptr || ! document->hasTagName (FileTag))
        return;

    // Keys one by one would cost a search of all earlier keys each; as in
    // JUCE, the last of repeated keys wins and a value held as XML is kept
    // as its text.
    std::map<juce::String, juce::String> stored;

    for (auto* element : document->getChildWithTagNameIterator (ValueTag))
    {
        const auto name = element->getStringAttribute (NameAttribute);

        if (name.isEmpty())
            continue;

        auto* content = element->getFirstChildElement();
        stored[name] = content != nullptr ? content->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader())
                                          : element->getStringAttribute (ValueAttribute);
    }

    values.getAllProperties().addMap (stored);
}

bool Properties::save()
{
    if (file == juce::File() || file.isDirectory() || ! file.getParentDirectory().createDirectory())
        return false;

    juce::XmlElement document (FileTag);
    const auto& all = values.getAllProperties();

    for (int i = 0; i < all.size(); ++i)
    {
        auto* element = document.createNewChildElement (ValueTag);
        element->setAttribute (NameAttribute, all.getAllKeys()[i]);

        // As JUCE writes it, a value that holds XML goes in as an element.
        if (auto content = kra::PluginProcessor::parseStateText (all.getAllValues()[i]))
            element->addChildElement (content.release());
        else
            element->setAttribute (ValueAttribute, all.getAllValues()[i]);
    }

    // Written to a temporary file renamed over the old one, so that what
    // the path names (a FIFO, a link) is replaced and never written through.
    needsSaving = ! document.writeTo (file, {});
    return ! needsSaving;
}

void Properties::set (const juce::Identifier& key, const juce::var& value)
{
    if (key.isValid())
    {
        const auto name = key.toString();
        const auto text = value.toString();

        if (! values.containsKey (name) || values.getValue (name) != text)
        {
            values.setValue (name, text);
            needsSaving = true;
        }
    }
    else
    {
        needsSaving = true;
    }

    // Rewriting an unchanged file would only churn its bytes.
    if (needsSaving)
        save();
}

juce::var Properties::get (const juce::Identifier& key) const
{
    if (! key.isValid())
        return {};

    const auto text = values.getValue (key.toString());
    return text.isEmpty() ? juce::var() : juce::var (text);
}

} // namespace nrl
