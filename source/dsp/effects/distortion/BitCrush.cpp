#include "BitCrush.h"

#include <kra_dsp/kra_dsp.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <cstdint>

namespace nrl
{
namespace
{
using Floats = kra::dsp::FloatVectorOf<8>::Type;
typedef std::uint32_t Bits __attribute__ ((vector_size (32)));
typedef std::int32_t Ints __attribute__ ((vector_size (32)));

constexpr std::uint32_t SignBit = 0x80000000u;
constexpr std::uint32_t TwoToThe23 = 0x4b000000u; // the first float with no fraction bits
constexpr std::uint32_t OneHalf = 0x3f000000u;

/** BitCrush::roundHalfAwayFromZero on eight lanes, in place, with the same
    steps written as vector operations. */
KRA_DSP_ALWAYS_INLINE void roundEightHalfAwayFromZero (Floats& x) noexcept
{
    const auto bits = reinterpret_cast<Bits> (x);
    // Compared as signed: neither the magnitude nor the fraction below has
    // its sign bit set, and vectors have no unsigned comparison.
    const auto magnitude = reinterpret_cast<Ints> (bits & ~SignBit);
    const auto passes = magnitude >= static_cast<std::int32_t> (TwoToThe23);
    const auto small = reinterpret_cast<Floats> (passes ? Ints {} : magnitude);
    const auto whole = __builtin_convertvector (__builtin_convertvector (small, Ints), Floats);
    const auto fraction = reinterpret_cast<Ints> (small - whole);
    const auto up = reinterpret_cast<Floats> (fraction >= static_cast<std::int32_t> (OneHalf) ? Ints {} + 0x3f800000 : Ints {});
    const auto rounded = reinterpret_cast<Bits> (whole + up);
    x = reinterpret_cast<Floats> (passes ? bits : (rounded | (bits & SignBit)));
}

/** Eight samples at a time, each with mixInPlace's arithmetic. */
KRA_DSP_ALWAYS_INLINE void crushVectorised (std::vector<float>& samples, float levels, float quantum, float mix) noexcept
{
    const auto dry = 1.0f - mix;
    const auto wholeVectors = samples.size() / 8 * 8;

    for (std::size_t i = 0; i < wholeVectors; i += 8)
    {
        Floats x;
        std::memcpy (&x, samples.data() + i, sizeof (x));
        Floats rounded = levels * x;
        roundEightHalfAwayFromZero (rounded);
        const Floats y = x * dry + (rounded * quantum) * mix;
        std::memcpy (samples.data() + i, &y, sizeof (y));
    }

    for (auto i = wholeVectors; i < samples.size(); ++i)
    {
        const auto x = samples[i];
        samples[i] = x * dry + (BitCrush::roundHalfAwayFromZero (levels * x) * quantum) * mix;
    }
}

void crushBaseline (std::vector<float>& samples, float levels, float quantum, float mix) noexcept
{
    crushVectorised (samples, levels, quantum, mix);
}

KRA_DSP_TARGET_AVX2 void crushAvx2 (std::vector<float>& samples, float levels, float quantum, float mix) noexcept
{
    crushVectorised (samples, levels, quantum, mix);
}
} // namespace

void BitCrush::process (std::vector<float>& samples, float amount, float mix)
{
    const auto root = std::pow (amount, 0.5f);
    const auto quantum = 1.0f / ((1.0f - root) * 60.0f + 4.0f);
    const auto levels = 1.0f / quantum;

    kra::dsp::dispatchKernel ([&] { mixInPlace (samples, mix, [=] (float x) { return std::round (levels * x) * quantum; }); },
                              [&] { crushBaseline (samples, levels, quantum, mix); },
                              [&] { crushAvx2 (samples, levels, quantum, mix); });
}

float BitCrush::roundHalfAwayFromZero (float x) noexcept
{
    // From 2^23 on every float is whole; such values and NaN pass as they
    // are. The fraction small - whole is exact, and so is whole + 1.
    const auto bits = std::bit_cast<std::uint32_t> (x);
    const auto magnitude = bits & ~SignBit;
    const auto passes = magnitude >= TwoToThe23;
    const auto small = passes ? 0.0f : std::bit_cast<float> (magnitude);
    const auto whole = static_cast<float> (static_cast<std::int32_t> (small));
    const auto rounded = std::bit_cast<std::uint32_t> (small - whole >= 0.5f ? whole + 1.0f : whole);
    return passes ? x : std::bit_cast<float> (rounded | (bits & SignBit));
}

} // namespace nrl
