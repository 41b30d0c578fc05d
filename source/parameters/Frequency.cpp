/*
 * Maps a normalised value to hertz: 0.25 gives 20 + 19980^0.5, about 161.
 */
#include "Frequency.h"

#include <cmath>

namespace nrl
{
float Frequency::FrequencyFromParameterValue (float value)
{
    if (value == 0.0f)
        return 20.0f;

    return 20.0f + std::pow (19980.0f, std::sqrt (value));
}

} // namespace nrl
