/*
 * Couples properties of a UI tree to the settings file: each registered key gets a callback that
 * stores later changes, and then its stored text, if there is one and it is accepted, is copied
 * into the tree.
 */
#include "PropertiesModel.h"

#include "Properties.h"

#include <kra_gui/kra_gui.h>

namespace nrl
{
class PropertiesModel::Impl
{
public:
    explicit Impl (juce::ValueTree uiTree)
        : callbacks (uiTree),
          tree (std::move (uiTree))
    {
    }

    // Declared before the callbacks and so destroyed after them, because they write into it.
    Properties properties;
    kra::ValueTreeCallbacks callbacks;
    juce::ValueTree tree;
};

PropertiesModel::PropertiesModel (juce::ValueTree uiTree)
    : impl (std::make_unique<Impl> (std::move (uiTree)))
{
}

PropertiesModel::~PropertiesModel() = default;

void PropertiesModel::addSyncedProperty (const juce::Identifier& key, Acceptor accept)
{
    impl->callbacks.addCallback (
        key,
        [this, key] (juce::var value) { impl->properties.set (key, value); },
        false);

    const auto stored = impl->properties.get (key);

    // An absent key reads as void, whose text is empty, so the tree keeps its value; without an
    // accept function any non-empty text enters.
    if (stored.toString().isEmpty() || (accept && ! accept (stored)))
        return;

    // When this changes the property, the callback writes the same text back.
    impl->tree.setProperty (key, stored, nullptr);
}

} // namespace nrl
