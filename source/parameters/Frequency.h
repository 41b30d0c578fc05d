#pragma once

namespace nrl
{
/** The cut-off mapping of the filter-like effects: normalised 0 .. 1 to
    20 Hz .. 20 kHz. */
struct Frequency
{
    /** Hz. Exactly 0 gives 20; any other v gives 20 + 19980^sqrt(v), so the
        mapping jumps by 1 Hz just above 0. */
    static float FrequencyFromParameterValue (float value);
};

} // namespace nrl
