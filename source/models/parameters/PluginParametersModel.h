#pragma once

#include <kra_gui/kra_gui.h>

namespace nrl
{
/** The normalised value of every parameter the editor added, as properties
    of a "ParameterValuesModel" tree polled every 16 ms, and below the root
    one child per modulatable parameter (type: its identifier without
    assignment) holding one child per modulation amount of it (type: the
    amount's full identifier), in the order they were added.
    Message thread only.
*/
class PluginParametersModel : public kra::ParameterValuesModel
{
public:
    inline static const juce::Identifier Type { "ParameterValuesModel" };

    PluginParametersModel();

    /** Not null. Adding in ascending identifier order puts each base before
        its amounts, and the amounts in ascending order of their names. */
    void addParameter (juce::RangedAudioParameter* parameter);

    juce::ValueTree getTree() const { return getValueTree(); }
};

} // namespace nrl
