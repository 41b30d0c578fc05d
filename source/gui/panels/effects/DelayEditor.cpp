/*
 * Passes the delay's processor and parameter names to TimeFeedbackMixEditor, which builds and
 * places the knobs.
 */
#include "DelayEditor.h"

#include "dsp/effects/DelayParameterNames.h"

namespace nrl
{
// The temporary Names lives until the base constructor returns, the only place that reads it. The
// last entry yields tooltips such as "Delay Feedback".
DelayEditor::DelayEditor (IComponentData& data, int slot)
    : TimeFeedbackMixEditor (data,
                             slot,
                             { DelayParameterNames::Name,
                               DelayParameterNames::DelayTime,
                               DelayParameterNames::Feedback,
                               DelayParameterNames::Mix,
                               "Delay" })
{
}

DelayEditor::~DelayEditor() = default;

std::unique_ptr<DelayEditor> DelayEditor::Create (IComponentData& data, int slot)
{
    return std::make_unique<DelayEditor> (data, slot);
}

} // namespace nrl
