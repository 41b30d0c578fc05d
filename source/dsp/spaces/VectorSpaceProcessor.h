#pragma once

#include "Transform.h"
#include "VectorSpace.h"

namespace nrl
{
/** One vector space: the initial points (the shape for the voice count),
    the four transforms applied in index order, and the transformed points
    that modulate the voices. Audio thread only. */
struct VectorSpaceProcessor
{
    static constexpr std::size_t NumTransforms = 4;

    /** Recomputes the transformed points from the initial ones through the four
        transforms, then limits every used coordinate to -1 .. 1. Never
        allocates. */
    void performTransformation() noexcept;

    /** Voices that read this space; the controller keeps it within 0 .. 16. */
    std::size_t voiceCount = 0;
    std::array<Transform, NumTransforms> transforms {};
    VectorSpace initial { VectorSpace::Capacity };
    VectorSpace transformed { VectorSpace::Capacity };
};

} // namespace nrl
