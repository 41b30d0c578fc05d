#pragma once

#include "parameters/ModulatorIds.h"

#include <array>
#include <cstddef>

namespace nrl
{
/** Remembers the cutoff value and q each voice filter was last designed
    for. The chain asks for the same designs once per channel of a section;
    a design from unchanged inputs gives the same ramp targets, which change
    nothing, so it can be skipped. Type, order and sample-rate changes make
    every voice's next design run. */
class CutoffDesignCache
{
public:
    /** True, and remembers the inputs, when the voice needs a new design. */
    bool needsDesign (std::size_t voice, float value, float q) noexcept
    {
        if (valid[voice] && values[voice] == value && qs[voice] == q)
            return false;

        valid[voice] = true;
        values[voice] = value;
        qs[voice] = q;
        return true;
    }

    void invalidate() noexcept { valid.fill (false); }

private:
    std::array<bool, MaxVoices> valid {};
    std::array<float, MaxVoices> values {};
    std::array<float, MaxVoices> qs {};
};

/** The stage count an order choice selects: the value truncated, plus 1,
    within 1 .. maximum; NaN and negative values give 1. */
inline std::size_t stagesFromChoiceValue (float value, std::size_t maximum) noexcept
{
    if (! (value >= 0.0f))
        return 1;

    if (value >= static_cast<float> (maximum))
        return maximum;

    return static_cast<std::size_t> (value) + 1;
}

} // namespace nrl
