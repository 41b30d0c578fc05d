/*
 * On a timer tick, compares every entry's current value with the one last written and copies the
 * differing ones into the tree, with no undo manager involved.
 */
namespace kra
{
ParameterValuesModel::ParameterValuesModel (juce::ValueTree treeToWrite)
    : tree (std::move (treeToWrite))
{
}

ParameterValuesModel::~ParameterValuesModel()
{
    stopTimer();
    entries.clear();
}

// Keeps the bare pointer without owning it, so the parameter must outlive the timer's ticks.
void ParameterValuesModel::addEntry (juce::RangedAudioParameter* parameter, float lastValue)
{
    jassert (parameter != nullptr);
    entries.push_back ({ parameter, lastValue });
}

void ParameterValuesModel::timerCallback()
{
    for (auto& entry : entries)
    {
        const auto value = entry.parameter->getValue();

        // NaN never compares equal, so a NaN on either side writes.
        if (value == entry.last)
            continue;

        tree.setProperty (juce::Identifier (entry.parameter->getParameterID()), (double) value, nullptr);
        entry.last = value;
    }
}

} // namespace kra
