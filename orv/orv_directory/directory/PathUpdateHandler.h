#pragma once

namespace orv
{
/** Gives every added node its entry's full path as "path". */
class PathUpdateHandler final : public DirectoryModel::IUpdateHandler
{
public:
    static const juce::Identifier Key;

    void onAdd (juce::ValueTree node, juce::File file) override;
    void onModify (juce::ValueTree node, juce::File file) override;
};

} // namespace orv
