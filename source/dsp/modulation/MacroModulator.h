#pragma once

#include "parameters/ParameterDirector.h"

namespace nrl
{
/** One macro: a host parameter from -1 to 1 whose value feeds the mono
    modulator table. Its on-change function writes into this object, so it
    must live as long as the processor and never move. */
class MacroModulator
{
public:
    /** "Macro_" followed by n. */
    static juce::Identifier CreateId (int n);

    /** Defines macro n (1 to 4) on the public director. */
    MacroModulator (ParameterDirector& director, int n);

    /** Audio thread. */
    float getValue() const noexcept { return value; }

private:
    float value = 0.0f;

    JUCE_DECLARE_NON_COPYABLE (MacroModulator)
};

} // namespace nrl
