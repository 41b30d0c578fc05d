#include "DelayEditor.h"

#include "dsp/effects/DelayProcessor.h"

namespace nrl
{
DelayEditor::DelayEditor (IComponentData& data, int slot)
    : TimeFeedbackMixEditor (data,
                             slot,
                             { DelayProcessor::Parameters::Name,
                               DelayProcessor::Parameters::DelayTime,
                               DelayProcessor::Parameters::Feedback,
                               DelayProcessor::Parameters::Mix,
                               "Delay" })
{
}

DelayEditor::~DelayEditor() = default;

std::unique_ptr<DelayEditor> DelayEditor::Create (IComponentData& data, int slot)
{
    return std::make_unique<DelayEditor> (data, slot);
}

} // namespace nrl
