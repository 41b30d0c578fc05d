#pragma once

#include "gui/panels/effects/TimeFeedbackMixEditor.h"

#include <memory>

namespace nrl
{
/** The delay's time, feedback and mix knobs in one effect slot. */
class DelayEditor : public TimeFeedbackMixEditor
{
public:
    DelayEditor (IComponentData& data, int slot);
    ~DelayEditor() override;

    static std::unique_ptr<DelayEditor> Create (IComponentData& data, int slot);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DelayEditor)
};

} // namespace nrl
