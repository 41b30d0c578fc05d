/*
 * Stores the readable, extension-free file name on a node when it is added; later modifications of
 * the file leave it alone.
 */
namespace orv
{
const juce::Identifier NameUpdateHandler::Key { "name" };

juce::String NameUpdateHandler::NameOf (const juce::File& file)
{
    return DirectoryModel::ReadableText (file.getFileNameWithoutExtension());
}

void NameUpdateHandler::onAdd (juce::ValueTree node, juce::File file)
{
    node.setProperty (Key, NameOf (file), nullptr);
}

void NameUpdateHandler::onModify (juce::ValueTree, juce::File)
{
}

} // namespace orv
