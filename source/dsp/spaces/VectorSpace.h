#pragma once

#include "parameters/ModulatorIds.h"

#include <array>
#include <cstddef>
#include <span>

namespace nrl
{
class Transform;

/** Up to 16 points in a plane, one per voice. Storage is always 16 points;
    the size says how many are in use and never exceeds 16. */
class VectorSpace
{
public:
    struct Vector
    {
        float x = 0.0f;
        float y = 0.0f;
    };

    static constexpr std::size_t Capacity = MaxVoices;

    /** All coordinates 0; a size above 16 is taken as 16. */
    explicit VectorSpace (std::size_t size);

    std::size_t getSize() const noexcept { return size; }

    /** The first getSize() coordinates. */
    std::span<const float> getX() const noexcept { return { x.data(), size }; }
    std::span<const float> getY() const noexcept { return { y.data(), size }; }
    std::span<float> getX() noexcept { return { x.data(), size }; }
    std::span<float> getY() noexcept { return { y.data(), size }; }

    /** Writes the transform of each of the 16 points, used or not, into out,
        which may be this space. Audio thread: no allocation. */
    void applyTransform (const Transform& transform, VectorSpace& out) const noexcept;

    /** Limits the coordinates of the used points to -1 .. 1; NaN stays NaN. */
    void limitToUnitRange() noexcept;

private:
    std::array<float, Capacity> x {};
    std::array<float, Capacity> y {};
    std::size_t size = 0;
};

} // namespace nrl
