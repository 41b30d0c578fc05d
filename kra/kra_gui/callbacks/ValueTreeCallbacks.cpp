namespace kra
{
ValueTreeCallbacks::ValueTreeCallbacks (juce::ValueTree treeToWatch)
    : tree (std::move (treeToWatch))
{
    tree.addListener (this);
}

ValueTreeCallbacks::~ValueTreeCallbacks()
{
    tree.removeListener (this);
    callbacks.clear();
}

void ValueTreeCallbacks::addCallback (const juce::Identifier& property, const Callback& callback, bool callNow)
{
    callbacks[property].push_back (callback);

    if (callNow && callback)
        callback (tree.getProperty (property));
}

void ValueTreeCallbacks::valueTreePropertyChanged (juce::ValueTree& changedTree, const juce::Identifier& property)
{
    // The listener also hears descendants; nodes of other types are not ours.
    if (changedTree.getType() != tree.getType())
        return;

    const auto found = callbacks.find (property);

    if (found == callbacks.end())
        return;

    const auto value = tree.getProperty (property);
    const juce::WeakReference<ValueTreeCallbacks> alive (this);
    auto& list = found->second;

    // By index: a callback may append to this list or destroy this object.
    for (size_t i = 0; i < list.size(); ++i)
    {
        if (list[i])
            list[i] (value);

        if (alive == nullptr)
            return;
    }
}

} // namespace kra
