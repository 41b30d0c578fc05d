#pragma once

#include "IVectorSpaceAccess.h"
#include "gui/visualizers/FrameClock.h"
#include "models/IModelAccess.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <vector>

namespace nrl
{
/** What every panel and most controls of the editor reach: the editor's
    models (each a live value tree: a copy refers to the model's own node;
    the trees the models themselves follow come from IModelAccess), the
    host parameters and the per-voice vector-space data. Implemented by the
    editor shell, which outlives every widget holding a reference.
    Message thread only.
*/
class IComponentData : public IModelAccess
{
public:
    /** The preset library; the first call may build it. */
    virtual juce::ValueTree getPresetModel() = 0;
    virtual juce::ValueTree getUiModel() = 0;
    /** Every registered identifier, in ascending order of their texts. */
    virtual std::vector<juce::Identifier> getParameterIds() = 0;
    /** Null when no parameter has the identifier. */
    virtual juce::RangedAudioParameter* getParameter (const juce::Identifier& id) = 0;
    virtual IVectorSpaceAccess& getVectorSpaceAccess() = 0;
    /** The editor's one frame timer for its animated widgets. */
    virtual FrameClock& getFrameClock() = 0;
};

} // namespace nrl
