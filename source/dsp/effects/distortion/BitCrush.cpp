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

/** BitCrush::roundHalfAwayFromZero on eight lanes, with the same steps
    written as vector operations. */
Floats roundEightHalfAwayFromZero (Floats x) noexcept
{
    const auto bits = reinterpret_cast<Bits> (x);
    const auto magnitude = bits & ~SignBit;
    const auto passes = magnitude >= TwoToThe23;
    const auto small = reinterpret_cast<Floats> (passes ? Bits {} : magnitude);
    const auto whole = __builtin_convertvector (__builtin_convertvector (small, Ints), Floats);
    const auto fraction = reinterpret_cast<Bits> (small - whole);
    const auto up = reinterpret_cast<Floats> (fraction >= OneHalf ? Bits {} + 0x3f800000u : Bits {});
    const auto rounded = reinterpret_cast<Bits> (whole + up);
    return reinterpret_cast<Floats> (passes ? bits : (rounded | (bits & SignBit)));
}
} // namespace

void BitCrush::process (std::vector<float>& samples, float amount, float mix)
{
    const auto root = std::pow (amount, 0.5f);
    const auto quantum = 1.0f / ((1.0f - root) * 60.0f + 4.0f);
    const auto levels = 1.0f / quantum;

    if (kra::dsp::getKernelPath() == kra::dsp::KernelPath::Plain)
        return mixInPlace (samples, mix, [=] (float x) { return std::round (levels * x) * quantum; });

    // Eight samples at a time, each with mixInPlace's arithmetic.
    const auto dry = 1.0f - mix;
    const auto wholeVectors = samples.size() / 8 * 8;

    for (std::size_t i = 0; i < wholeVectors; i += 8)
    {
        Floats x;
        std::memcpy (&x, samples.data() + i, sizeof (x));
        const Floats y = x * dry + (roundEightHalfAwayFromZero (levels * x) * quantum) * mix;
        std::memcpy (samples.data() + i, &y, sizeof (y));
    }

    for (auto i = wholeVectors; i < samples.size(); ++i)
    {
        const auto x = samples[i];
        samples[i] = x * dry + (roundHalfAwayFromZero (levels * x) * quantum) * mix;
    }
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
