#pragma once

#include <kra_processor/kra_processor.h>

/** Puts every parameter, host-visible and hidden, back to its default: a new
    processor starts from the starter preset, and tests that reason from the
    defaults start from here instead. */
inline void setAllParametersToDefault (kra::PluginProcessor& processor)
{
    for (const auto& identifier : processor.getParameterIdList())
        if (auto* parameter = processor.findParameter (identifier))
            parameter->setValue (parameter->getDefaultValue());
}
