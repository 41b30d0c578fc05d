#pragma once

namespace orv
{
/** Gives every added node its entry's file name without extension as "name". */
class NameUpdateHandler final : public DirectoryModel::IUpdateHandler
{
public:
    static const juce::Identifier Key;

    /** The name shown for a file: its name without extension, readable
        (DirectoryModel::ReadableText). */
    static juce::String NameOf (const juce::File& file);

    void onAdd (juce::ValueTree node, juce::File file) override;
    void onModify (juce::ValueTree node, juce::File file) override;
};

} // namespace orv
