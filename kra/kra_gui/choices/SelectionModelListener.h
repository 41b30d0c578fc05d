#pragma once

namespace kra
{
/** Hears every tree under a root whose SelectionModel::Selected property
    turns true; a selection being cleared is not reported, and children
    already selected when listening starts are not reported either. */
class SelectionModelListener
{
public:
    explicit SelectionModelListener (juce::ValueTree root);
    virtual ~SelectionModelListener();

    virtual void onSelectedTreeChanged (juce::ValueTree selected) = 0;

private:
    class Impl;
    std::unique_ptr<Impl> impl;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SelectionModelListener)
};

} // namespace kra
