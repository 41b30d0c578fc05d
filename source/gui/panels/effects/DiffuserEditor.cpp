#include "DiffuserEditor.h"

#include "dsp/effects/DiffuserProcessor.h"

namespace nrl
{
DiffuserEditor::DiffuserEditor (IComponentData& data, int slot)
    : TimeFeedbackMixEditor (data,
                             slot,
                             { DiffuserProcessor::Parameters::Name,
                               DiffuserProcessor::Parameters::DelayTime,
                               DiffuserProcessor::Parameters::Feedback,
                               DiffuserProcessor::Parameters::Mix,
                               "Diffuser" })
{
}

DiffuserEditor::~DiffuserEditor() = default;

std::unique_ptr<DiffuserEditor> DiffuserEditor::Create (IComponentData& data, int slot)
{
    return std::make_unique<DiffuserEditor> (data, slot);
}

} // namespace nrl
