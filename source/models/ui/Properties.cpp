#include "Properties.h"

namespace nrl
{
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
    : properties (std::make_unique<juce::ApplicationProperties>())
{
    properties->setStorageParameters (getOptions());
}

Properties::~Properties() = default;

void Properties::set (const juce::Identifier& key, const juce::var& value)
{
    auto* settings = properties->getUserSettings();

    if (settings == nullptr)
        return;

    if (key.isValid())
        settings->setValue (key.toString(), value);

    settings->save();
}

juce::var Properties::get (const juce::Identifier& key) const
{
    auto* settings = properties->getUserSettings();

    if (settings == nullptr || ! key.isValid())
        return {};

    const auto text = settings->getValue (key.toString());
    return text.isEmpty() ? juce::var() : juce::var (text);
}

} // namespace nrl
