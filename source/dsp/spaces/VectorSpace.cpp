/*
 * Stores x and y in separate arrays, transforms the whole storage and limits just the points in
 * use.
 */
#include "VectorSpace.h"

#include "Transform.h"

#include <algorithm>

namespace nrl
{
VectorSpace::VectorSpace (std::size_t sizeToUse)
    : size (std::min (sizeToUse, Capacity))
{
}

void VectorSpace::applyTransform (const Transform& transform, VectorSpace& out) const noexcept
{
    for (std::size_t i = 0; i < Capacity; ++i)
    {
        // Both coordinates are read and the result is held in p before either is written, which
        // lets out be this space.
        const auto p = transform.perform ({ x[i], y[i] });
        out.x[i] = p.x;
        out.y[i] = p.y;
    }
}

void VectorSpace::limitToUnitRange() noexcept
{
    // Written with comparisons rather than std::clamp so that NaN passes.
    const auto limit = [] (float v) { return v < -1.0f ? -1.0f : (v > 1.0f ? 1.0f : v); };

    for (std::size_t i = 0; i < size; ++i)
    {
        x[i] = limit (x[i]);
        y[i] = limit (y[i]);
    }
}

} // namespace nrl
