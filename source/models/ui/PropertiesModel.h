#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <functional>

namespace nrl
{
/** Keeps chosen properties of the UI tree in step with the settings file,
    both ways: the stored text is copied into the tree when a key is
    registered, and every later change of the property is saved at once.
    Message thread only. */
class PropertiesModel
{
public:
    /** Decides whether a stored text may enter the tree. */
    using Acceptor = std::function<bool (const juce::var&)>;

    explicit PropertiesModel (juce::ValueTree uiTree);
    ~PropertiesModel();

    /** A stored text that `accept` refuses (a damaged or hand-edited file)
        stays out of the tree; the tree's value then holds until changed. */
    void addSyncedProperty (const juce::Identifier& key, Acceptor accept = {});

private:
    class Impl;
    std::unique_ptr<Impl> impl;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PropertiesModel)
};

} // namespace nrl
