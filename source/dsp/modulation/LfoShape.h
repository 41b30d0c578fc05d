#pragma once

namespace nrl
{
/** The LFO wave shapes, in the order of the shape parameter's choices. */
enum class LfoShape
{
    Sine,
    Cosine,
    Bounce,
    Square,
    Saw,
    Triangle
};

} // namespace nrl
