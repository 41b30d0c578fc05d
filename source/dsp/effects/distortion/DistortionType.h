#pragma once

#include <cstdint>

namespace nrl
{
/** The waveshaping kernels of the distortion effect, in choice order. */
enum class DistortionType : std::uint64_t
{
    Bitcrush,
    SampleAndHold,
    SoftClip,
    HardClip,
    Sine,
    Rectify
};

inline constexpr std::uint64_t NumDistortionTypes = 6;

} // namespace nrl
