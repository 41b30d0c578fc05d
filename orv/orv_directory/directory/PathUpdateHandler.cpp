/*
 * Stores an entry's full path on its node once, when it is added.
 */
namespace orv
{
const juce::Identifier PathUpdateHandler::Key { "path" };

void PathUpdateHandler::onAdd (juce::ValueTree node, juce::File file)
{
    node.setProperty (Key, file.getFullPathName(), nullptr);
}

void PathUpdateHandler::onModify (juce::ValueTree, juce::File)
{
}

} // namespace orv
