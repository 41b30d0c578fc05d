/*
 * Finds a parameter's child node once, at construction, so a node added later is not picked up; an
 * invalid node counts zero children and gives an empty list.
 */
#include "ParameterModel.h"

#include "models/IModelAccess.h"

namespace nrl
{
ParameterModel::ParameterModel (IModelAccess& data, const juce::Identifier& id)
    : node (data.getParameterModel().getChildWithName (id))
{
}

std::vector<juce::Identifier> ParameterModel::getModulatorAssignmentParameters() const
{
    std::vector<juce::Identifier> ids;
    ids.reserve ((std::size_t) node.getNumChildren());

    for (int i = 0; i < node.getNumChildren(); ++i)
        ids.push_back (node.getChild (i).getType());

    return ids;
}

} // namespace nrl
