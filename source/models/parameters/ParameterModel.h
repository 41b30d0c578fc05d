#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <vector>

namespace nrl
{
class IModelAccess;

/** One parameter's node in the parameters model: which modulation-amount
    parameters belong to it. */
class ParameterModel
{
public:
    ParameterModel (IModelAccess& data, const juce::Identifier& id);

    /** The identifiers of the parameter's modulation amounts, in tree
        order; empty for a parameter without amounts or without a node. */
    std::vector<juce::Identifier> getModulatorAssignmentParameters() const;

private:
    juce::ValueTree node;
};

} // namespace nrl
