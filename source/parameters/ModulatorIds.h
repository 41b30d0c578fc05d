#pragma once

#include <cstddef>

namespace nrl
{
/** Modulators with one value per section: the four macros, then the six LFOs. */
enum class MonoModulatorId
{
    Macro1,
    Macro2,
    Macro3,
    Macro4,
    Lfo1,
    Lfo2,
    Lfo3,
    Lfo4,
    Lfo5,
    Lfo6
};

/** Modulators with one value per voice: the coordinates of the three vector spaces. */
enum class PolyModulatorId
{
    VectorSpace1X,
    VectorSpace1Y,
    VectorSpace2X,
    VectorSpace2Y,
    VectorSpace3X,
    VectorSpace3Y
};

inline constexpr std::size_t NumMonoModulators = 10;
inline constexpr std::size_t NumPolyModulators = 6;
inline constexpr std::size_t MaxVoices = 16;
inline constexpr std::size_t MaxChannels = 11;

} // namespace nrl
