/*
 * Polls the mono modulator values on a timer into a value tree, whose change notifications drive
 * the Listeners. A Listener multiplies each value by the depth of its parameter's matching amount
 * and reports through onChange. Either side changing, value or amount, leads to the same
 * recomputation.
 */
#include "MonoModulatorsModel.h"

#include "models/IModelAccess.h"

namespace nrl
{
const juce::Identifier& MonoModulatorsModel::propertyFor (std::size_t index)
{
    static const auto names = []
    {
        std::array<juce::Identifier, NumMonoModulators> ids;

        for (std::size_t k = 0; k < ids.size(); ++k)
            ids[k] = juce::Identifier (juce::String ((int) k));

        return ids;
    }();

    // An index out of range falls back to property "0", so the returned reference is valid for any
    // argument.
    return names[index < names.size() ? index : 0];
}

MonoModulatorsModel::MonoModulatorsModel (IMonoModulatorValuesAccess& accessToUse)
    : access (accessToUse)
{
    startTimer (16);
}

MonoModulatorsModel::~MonoModulatorsModel()
{
    stopTimer();
}

void MonoModulatorsModel::timerCallback()
{
    MonoModulators::ValueTable table {};
    access.fillMonoModulationValueTable (table);

    // setProperty notifies only for values that changed.
    for (std::size_t k = 0; k < table.size(); ++k)
        tree.setProperty (propertyFor (k), (double) table[k], nullptr);
}

MonoModulatorsModel::Listener::Listener (IModelAccess& data, ParameterId id)
    : monoTree (data.getMonoModulatorsModel()),
      parameterCallbacks (data.getParameterModel())
{
    monoTree.addListener (this);

    for (std::size_t k = 0; k < NumMonoModulators; ++k)
    {
        const auto amount = id.withModAssignment (MonoModulators::IdNames[k].name);

        // The depth of a skipped modulator stays 0, and so does its contribution.
        if (! amount.isValid())
            continue;

        // An amount of 0.75 gives 2 * 0.75 - 1 = 0.5, and the centre 0.5 gives 0, no modulation.
        parameterCallbacks.addCallback (
            amount.toIdentifier(),
            [this, k] (juce::var value)
            {
                // A missing amount reads as 0, so its depth is -1 until the
                // parameters model's first tick writes it.
                depths[k] = 2.0f * (float) (double) value - 1.0f;
                recompute();
            },
            true);
    }
}

MonoModulatorsModel::Listener::~Listener()
{
    monoTree.removeListener (this);
}

// Runs once per changed property: a tick that moves three modulators calls onChange three times.
void MonoModulatorsModel::Listener::valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier& property)
{
    auto matched = false;

    for (std::size_t k = 0; k < NumMonoModulators; ++k)
    {
        if (property == propertyFor (k))
        {
            values[k] = (float) (double) monoTree.getProperty (property);
            matched = true;
        }
    }

    if (matched)
        recompute();
}

void MonoModulatorsModel::Listener::recompute()
{
    for (std::size_t k = 0; k < NumMonoModulators; ++k)
        contributions[k] = values[k] * depths[k];

    // Still empty while the constructor runs, so the owner has to read the first contributions
    // itself.
    if (onChange)
        onChange();
}

} // namespace nrl
