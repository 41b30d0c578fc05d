#pragma once

#include "gui/panels/effects/TimeFeedbackMixEditor.h"

#include <memory>

namespace nrl
{
/** The diffuser's time, feedback and mix knobs in one effect slot. */
class DiffuserEditor : public TimeFeedbackMixEditor
{
public:
    DiffuserEditor (IComponentData& data, int slot);
    ~DiffuserEditor() override;

    static std::unique_ptr<DiffuserEditor> Create (IComponentData& data, int slot);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DiffuserEditor)
};

} // namespace nrl
