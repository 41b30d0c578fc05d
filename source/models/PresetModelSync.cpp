#include "models/PresetModelSync.h"

#include "models/PresetModel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace nrl
{
namespace
{
    // The parsed content of a preset file, or nothing when it is no XML.
    std::unique_ptr<juce::XmlElement> parseState (const juce::MemoryBlock& data)
    {
        if (data.getSize() == 0 || data.getSize() > (size_t) std::numeric_limits<int>::max())
            return {};

        return kra::PluginProcessor::parseStateText (
            juce::String::fromUTF8 (static_cast<const char*> (data.getData()), (int) data.getSize()));
    }

    // Only a regular file is a preset (see kra::RegularFileReader). A preset
    // is some tens of kilobytes; the bound keeps a stray huge file from
    // being read whole on the message thread.
    constexpr size_t MaxPresetFileBytes = 16 << 20;

    juce::File fileOf (const juce::var& path)
    {
        const auto text = path.toString();
        return juce::File::isAbsolutePath (text) ? juce::File (text) : juce::File();
    }
} // namespace

PresetModelSync::PresetModelSync (juce::ValueTree treeToUse, kra::PluginProcessor& processorToUse, AlertFunction alert)
    : tree (std::move (treeToUse)),
      processor (processorToUse),
      showAlert (std::move (alert))
{
    tree.addListener (this);
    setSelectionModelValueTree (tree);
}

PresetModelSync::~PresetModelSync()
{
    tree.removeListener (this);
}

void PresetModelSync::ShowAlertWindow (const juce::String& title, const juce::String& message)
{
    juce::AlertWindow::showAsync (juce::MessageBoxOptions()
                                      .withIconType (juce::MessageBoxIconType::WarningIcon)
                                      .withTitle (title)
                                      .withMessage (message)
                                      .withButton (TRANS ("OK")),
                                  static_cast<juce::ModalComponentManager::Callback*> (nullptr));
}

bool PresetModelSync::WriteFileAtomically (const juce::File& target, const juce::MemoryBlock& data)
{
    const auto folder = target.getParentDirectory();
    std::string temporary;
    int descriptor = -1;

    // Created exclusively under a fresh random name, so that two savers in
    // one folder never write into the same temporary file.
    std::random_device random;

    for (int attempt = 0; attempt < 16 && descriptor < 0; ++attempt)
    {
        const auto number = ((juce::int64) random() << 32) | (juce::int64) random();
        const auto name = orv::DirectoryModel::TemporaryFilePrefix + juce::String::toHexString (number).paddedLeft ('0', 16);
        temporary = folder.getChildFile (name).getFullPathName().toStdString();
        descriptor = ::open (temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);

        if (descriptor < 0 && errno != EEXIST)
            return false;
    }

    if (descriptor < 0)
        return false;

    const auto* bytes = static_cast<const char*> (data.getData());
    auto left = data.getSize();
    bool ok = true;

    while (ok && left > 0)
    {
        const auto written = ::write (descriptor, bytes, left);

        if (written > 0)
        {
            bytes += written;
            left -= (size_t) written;
        }
        else if (written < 0 && errno != EINTR)
        {
            ok = false;
        }
    }

    // On disk before the rename: a crash right after it must not leave an
    // empty preset in place of the old one.
    ok = ok && ::fsync (descriptor) == 0;
    ok = ::close (descriptor) == 0 && ok;
    ok = ok && ::rename (temporary.c_str(), target.getFullPathName().toRawUTF8()) == 0;

    if (! ok)
    {
        ::unlink (temporary.c_str());
        return false;
    }

    // The rename itself lasts once the folder is on disk too.
    if (const auto folderDescriptor = ::open (folder.getFullPathName().toRawUTF8(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        folderDescriptor >= 0)
    {
        ::fsync (folderDescriptor);
        ::close (folderDescriptor);
    }

    return true;
}

void PresetModelSync::valueTreePropertyChanged (juce::ValueTree& node, const juce::Identifier& property)
{
    if (property == PresetModel::RequestWriteToPath)
        save (node);
    else if (property == PresetModel::RequestLoadInit && node.hasProperty (PresetModel::RequestLoadInit))
        loadInit (node);
    else if (property == orv::PathUpdateHandler::Key)
        selectIfJustSaved (node);
}

void PresetModelSync::valueTreeChildAdded (juce::ValueTree&, juce::ValueTree& child)
{
    selectIfJustSaved (child);
}

void PresetModelSync::save (juce::ValueTree& node)
{
    const auto path = node.getProperty (PresetModel::RequestWriteToPath).toString();

    if (path.isEmpty())
    {
        node.removeProperty (PresetModel::RequestWriteToPath, nullptr);
        return;
    }

    const auto target = PresetModel::PresetFileFor (fileOf (path));
    juce::MemoryBlock state;
    processor.getStateInformation (state);

    if (target == juce::File() || ! WriteFileAtomically (target, state))
    {
        if (showAlert != nullptr)
            showAlert ("Failed to save preset.", "Failed to save preset to path " + path);

        node.removeProperty (PresetModel::RequestWriteToPath, nullptr);
        return;
    }

    tree.setProperty (PresetModel::CurrentPresetName, orv::NameUpdateHandler::NameOf (target), nullptr);
    lastSavedPath = target.getFullPathName();
    node.removeProperty (PresetModel::RequestWriteToPath, nullptr);

    // A preset saved over keeps its node, and the watcher has nothing new to
    // add: select it now rather than wait for a node that never comes.
    std::function<juce::ValueTree (const juce::ValueTree&)> findSaved = [&] (const juce::ValueTree& candidate)
    {
        if (fileOf (candidate.getProperty (orv::PathUpdateHandler::Key)) == target)
            return candidate;

        for (const auto& child : candidate)
            if (auto found = findSaved (child); found.isValid())
                return found;

        return juce::ValueTree();
    };

    if (auto existing = findSaved (tree); existing.isValid())
        selectIfJustSaved (existing);
}

void PresetModelSync::loadInit (juce::ValueTree& node)
{
    for (const auto& identifier : processor.getParameterIdList())
    {
        if (auto* parameter = processor.findParameter (identifier))
        {
            parameter->beginChangeGesture();
            parameter->setValueNotifyingHost (parameter->getDefaultValue());
            parameter->endChangeGesture();
        }
    }

    tree.setProperty (PresetModel::CurrentPresetName, "init", nullptr);
    node.removeProperty (PresetModel::RequestLoadInit, nullptr);
}

void PresetModelSync::selectIfJustSaved (juce::ValueTree node)
{
    if (lastSavedPath.isEmpty())
        return;

    const juce::File saved (lastSavedPath);

    if (! saved.exists() || fileOf (node.getProperty (orv::PathUpdateHandler::Key)) != saved)
        return;

    lastSavedPath.clear();
    node.setProperty (orv::SelectionModel::RequestSelectionKey, true, nullptr);
}

void PresetModelSync::onTreeSelectionChanged (juce::ValueTree node)
{
    if (orv::DirectoryModel::IsFolder (node)
        || ! static_cast<bool> (node.getProperty (orv::SelectionModel::IsSelectedKey)))
        return;

    const auto file = fileOf (node.getProperty (orv::PathUpdateHandler::Key));

    if (file == juce::File())
        return;

    const auto data = kra::RegularFileReader::read (orv::DirectoryModel::RealPathOf (node), MaxPresetFileBytes);

    if (! data.has_value())
        return;

    // A file that sets no parameter (no state, another root's content, only
    // unknown identifiers) loaded nothing: the shown name stays too.
    const auto state = parseState (*data);

    if (state == nullptr || processor.applyState (*state) == 0)
        return;

    tree.setProperty (PresetModel::CurrentPresetName, orv::NameUpdateHandler::NameOf (file), nullptr);
}

} // namespace nrl
