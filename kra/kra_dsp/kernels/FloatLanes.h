#pragma once

namespace kra::dsp
{
/** Up to 8 floats as one value of the compiler's vector extension:
    arithmetic on it is the scalar IEEE arithmetic of every lane, and the
    compiler maps it onto the vector registers the function is compiled for
    (two SSE2 registers or one AVX2 register for 8). */
template <size_t W>
struct FloatVectorOf;

template <>
struct FloatVectorOf<4>
{
    typedef float Type __attribute__ ((vector_size (16)));
};

template <>
struct FloatVectorOf<8>
{
    typedef float Type __attribute__ ((vector_size (32)));
};

/** L lanes as L / W vectors of W lanes: vectors wider than the registers
    make the compiler fall back to poor code. */
template <size_t L>
struct FloatLanes
{
    static constexpr size_t Width = std::min<size_t> (L, 8);
    static constexpr size_t Count = L / Width;
    static_assert (L > 0 && L % Width == 0, "the lanes must fill whole vectors");
    using Vector = typename FloatVectorOf<Width>::Type;

    /** Calls f (result, arguments...) for each vector of the arguments.
        Vectors go in and out by reference: a helper that takes or returns
        an AVX vector by value has another calling convention in baseline
        code than in AVX2 code, which -Wpsabi reports. */
    template <typename F, typename... Args>
    KRA_DSP_ALWAYS_INLINE static FloatLanes map (F&& f, const Args&... args) noexcept
    {
        FloatLanes result;

        for (size_t c = 0; c < Count; ++c)
            f (result.vectors[c], args.vectors[c]...);

        return result;
    }

    std::array<Vector, Count> vectors;
};

template <size_t L>
KRA_DSP_ALWAYS_INLINE FloatLanes<L> operator+ (const FloatLanes<L>& a, const FloatLanes<L>& b) noexcept
{
    return FloatLanes<L>::map ([] (auto& r, const auto& x, const auto& y) KRA_DSP_INLINE_LAMBDA { r = x + y; }, a, b);
}

template <size_t L>
KRA_DSP_ALWAYS_INLINE FloatLanes<L> operator* (const FloatLanes<L>& a, const FloatLanes<L>& b) noexcept
{
    return FloatLanes<L>::map ([] (auto& r, const auto& x, const auto& y) KRA_DSP_INLINE_LAMBDA { r = x * y; }, a, b);
}

template <size_t L>
KRA_DSP_ALWAYS_INLINE FloatLanes<L> operator* (const FloatLanes<L>& a, float b) noexcept
{
    return FloatLanes<L>::map ([b] (auto& r, const auto& x) KRA_DSP_INLINE_LAMBDA { r = x * b; }, a);
}

template <size_t L>
KRA_DSP_ALWAYS_INLINE FloatLanes<L> operator- (float a, const FloatLanes<L>& b) noexcept
{
    return FloatLanes<L>::map ([a] (auto& r, const auto& x) KRA_DSP_INLINE_LAMBDA { r = a - x; }, b);
}

/** Lanes made of valueOf (lane) for every lane, built in registers: lanes
    written to memory one by one and read back as a vector wait for the
    stores. */
template <size_t L, typename F>
KRA_DSP_ALWAYS_INLINE FloatLanes<L> makeLanes (F&& valueOf) noexcept
{
    using Lanes = FloatLanes<L>;
    Lanes lanes;

    for (size_t c = 0; c < Lanes::Count; ++c)
    {
        typename Lanes::Vector vector {};

        for (size_t k = 0; k < Lanes::Width; ++k)
            vector[k] = valueOf (c * Lanes::Width + k);

        lanes.vectors[c] = vector;
    }

    return lanes;
}

/** One lane's value. */
template <size_t L>
KRA_DSP_ALWAYS_INLINE float laneOf (const FloatLanes<L>& lanes, size_t lane) noexcept
{
    return lanes.vectors[lane / FloatLanes<L>::Width][lane % FloatLanes<L>::Width];
}

/** Lane values as stored: lanes are read and written one by one here, and
    moved into vectors only for the arithmetic that runs on all of them. */
template <size_t L>
using LaneArray = std::array<float, L>;

template <size_t L>
KRA_DSP_ALWAYS_INLINE FloatLanes<L> loadLanes (const LaneArray<L>& values) noexcept
{
    FloatLanes<L> lanes;
    std::memcpy (lanes.vectors.data(), values.data(), sizeof (lanes.vectors));
    return lanes;
}

template <size_t L>
KRA_DSP_ALWAYS_INLINE void storeLanes (LaneArray<L>& values, const FloatLanes<L>& lanes) noexcept
{
    std::memcpy (values.data(), lanes.vectors.data(), sizeof (lanes.vectors));
}

} // namespace kra::dsp
