#pragma once

#include <array>
#include <cstddef>

namespace nrl
{
/** A Sylvester Hadamard matrix of a power-of-two size up to 64: entries
    +1 and -1 whose rows are orthogonal. getCell scales them by
    1 / sqrt(size), which makes the matrix orthonormal. */
class Hadamard
{
public:
    static constexpr std::size_t MaxSize = 64;

    /** Builds the matrix of size n (at most MaxSize). A size that is not a
        power of two fills the blocks of the powers of two up to it. */
    explicit Hadamard (std::size_t n);

    std::size_t getSize() const noexcept { return size; }

    /** Cell [i][j] / sqrt(size), in single precision. */
    float getCell (std::size_t i, std::size_t j) const noexcept;

private:
    /** Doubles the built block, starting with the block of size a, until it
        would exceed the size. */
    void generate (int a) noexcept;

    std::size_t size = 0;
    std::array<float, MaxSize * MaxSize> cells {}; // row stride MaxSize
};

} // namespace nrl
