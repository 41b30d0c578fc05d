#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace nrl
{
/** The editor's model trees that the models' own listeners and views
    follow. Each getter returns a live value tree: a copy refers to the
    model's own node. The editor's IComponentData extends it, so every
    widget hands its data on unchanged. Message thread only.
*/
class IModelAccess
{
public:
    virtual ~IModelAccess() = default;

    /** One property per parameter identifier (its normalised value), with
        the modulation-amount children of each modulatable parameter. */
    virtual juce::ValueTree getParameterModel() = 0;
    /** Properties "0" to "9": the live values of the ten mono modulators. */
    virtual juce::ValueTree getMonoModulatorsModel() = 0;
    /** One bool per modulator name: whether it is emphasized. */
    virtual juce::ValueTree getModulationsModel() = 0;
};

} // namespace nrl
