#pragma once

#include "ModulatorsImpl.h"
#include "ParameterDirector.h"
#include "ParameterId.h"

namespace nrl
{
/** A host-visible base value from -1 to 1 plus ten hidden amounts, one per
    macro and LFO. Its parameters' on-change functions write into this object,
    so it must live as long as the processor that owns them and never move. */
struct ModulatedParameter
{
    /** Defines the base on the public director and the ten amounts
        (identifier + "_" + modulator name) on the internal one. */
    ModulatedParameter (ParameterDirector& director,
                        const ParameterId& id,
                        float defaultValue,
                        const kra::ValueToTextFunction& valueToText,
                        const kra::TextToValueFunction& textToValue = {});

    /** Audio thread: the base plus every amount times its modulator's value,
        limited to -1 .. 1. */
    float getValue (const MonoModulators::ValueTable& table) const noexcept;

    std::array<float, NumMonoModulators> amounts {};
    float base = 0.0f;

    JUCE_DECLARE_NON_COPYABLE (ModulatedParameter)
};

} // namespace nrl
