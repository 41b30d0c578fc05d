/*
 * Builds the matrix by repeated doubling from a single 1 and scales it only when a cell is read.
 */
#include "Hadamard.h"

#include <algorithm>
#include <cmath>

namespace nrl
{
Hadamard::Hadamard (std::size_t n)
    : size (std::min (n, MaxSize))
{
    cells[0] = 1.0f;
    generate (2);
}

void Hadamard::generate (int a) noexcept
{
    // Each pass copies the built quarter right, down and, negated, diagonally. Size 4 takes blocks
    // 2 and 4; size 6 stops after 4, leaving its last two rows and columns 0.
    for (auto block = static_cast<std::size_t> (a); block <= size; block *= 2)
    {
        const auto half = block / 2;

        for (std::size_t i = 0; i < half; ++i)
        {
            for (std::size_t j = 0; j < half; ++j)
            {
                const auto cell = cells[i * MaxSize + j];
                cells[i * MaxSize + j + half] = cell;
                cells[(i + half) * MaxSize + j] = cell;
                cells[(i + half) * MaxSize + j + half] = -cell;
            }
        }
    }
}

float Hadamard::getCell (std::size_t i, std::size_t j) const noexcept
{
    return cells[i * MaxSize + j] / std::sqrt (static_cast<float> (size));
}

} // namespace nrl
