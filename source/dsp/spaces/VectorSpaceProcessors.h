#pragma once

#include "VectorSpaceProcessor.h"

namespace nrl
{
inline constexpr std::size_t NumVectorSpaces = 3;

/** The processor's three vector spaces in space order 1, 2, 3. Readers take
    the first one's voice count as the number of voices and the transformed
    x and y of each as the six per-voice modulation sources, in
    PolyModulatorId order. */
using VectorSpaceProcessors = std::array<VectorSpaceProcessor, NumVectorSpaces>;

} // namespace nrl
