#include "PluginParametersModel.h"

#include "parameters/ParameterId.h"

namespace nrl
{
namespace
{
juce::ValueTree getOrCreateChild (juce::ValueTree& root, const juce::Identifier& type)
{
    return root.getOrCreateChildWithName (type, nullptr);
}
} // namespace

PluginParametersModel::PluginParametersModel()
    : kra::ParameterValuesModel (juce::ValueTree (Type))
{
    startTimer (16);
}

void PluginParametersModel::addParameter (juce::RangedAudioParameter* parameter)
{
    jassert (parameter != nullptr);

    // Normalised values lie in 0..1, so -1 makes the next tick write it.
    addEntry (parameter, -1.0f);

    const auto id = ParameterId::fromString (parameter->getParameterID());

    // Parameters without class (Bypass, VoiceCount) and a modulator's amount
    // on itself only get their value property.
    if (! id.isValid())
        return;

    auto root = getValueTree();

    if (id.isAssignment())
    {
        auto base = getOrCreateChild (root, ParameterId (id.name, id.modClass).toIdentifier());
        base.appendChild (juce::ValueTree (id.toIdentifier()), nullptr);
        return;
    }

    getOrCreateChild (root, id.toIdentifier());
}

} // namespace nrl
