#pragma once

#include "VectorSpace.h"

#include <cstdint>

namespace nrl
{
/** One step of a vector space's chain: moves a point by the type's rule
    with the two amounts X and Y (each -1 .. 1 when set by the controllers).
    Everything is single precision; the rotations use rational sine and cosine
    approximations that hold within -pi .. pi. */
class Transform
{
public:
    enum class Type : std::int32_t
    {
        None,
        Translate,
        Scale,
        Rotate,
        Modulo,
        Cosine,
        Swirl,
        Warp
    };

    /** The transformed point; disabled, None and unknown types pass it unchanged. */
    VectorSpace::Vector perform (const VectorSpace::Vector& point) const noexcept;

    /** Folds v into -h .. h with period 2h, symmetric about 0; h of 0 gives 0. */
    static float wrap (float v, float h) noexcept;

    bool enabled = true;
    Type type = Type::Translate;
    float x = 0.0f;
    float y = 0.0f;
};

} // namespace nrl
