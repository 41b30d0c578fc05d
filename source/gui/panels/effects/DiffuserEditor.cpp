/*
 * Passes the diffuser's processor and parameter names to TimeFeedbackMixEditor, which builds and
 * places the knobs.
 */
#include "DiffuserEditor.h"

#include "dsp/effects/DiffuserParameterNames.h"

namespace nrl
{
// The order of the entries must follow the fields of Names: processor, time, feedback, mix,
// tooltip prefix. The prefix yields "Diffuser Mix", for instance.
DiffuserEditor::DiffuserEditor (IComponentData& data, int slot)
    : TimeFeedbackMixEditor (data,
                             slot,
                             { DiffuserParameterNames::Name,
                               DiffuserParameterNames::DelayTime,
                               DiffuserParameterNames::Feedback,
                               DiffuserParameterNames::Mix,
                               "Diffuser" })
{
}

DiffuserEditor::~DiffuserEditor() = default;

std::unique_ptr<DiffuserEditor> DiffuserEditor::Create (IComponentData& data, int slot)
{
    return std::make_unique<DiffuserEditor> (data, slot);
}

} // namespace nrl
