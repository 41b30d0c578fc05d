/*
 * Moves one point by the rule of the selected type. Modulo and Swirl go through wrap, the first to
 * fold coordinates, the second to bring an angle into the range of the approximations.
 */
#include "Transform.h"

#include <juce_dsp/juce_dsp.h>

#include <cmath>

namespace nrl
{
namespace
{
constexpr float Pi = 3.1415927f;

float fcos (float t) noexcept { return juce::dsp::FastMathApproximations::cos (t); }
float fsin (float t) noexcept { return juce::dsp::FastMathApproximations::sin (t); }
} // namespace

float Transform::wrap (float v, float h) noexcept
{
    // h + h is the divisor below, and fmod by 0 gives NaN.
    if (h == 0.0f)
        return 0.0f;

    h = std::abs (h);

    // fmod keeps the sign of its first argument, so values under -h are mirrored, folded and
    // mirrored back. With h = 1, 1.5 gives fmod (2.5, 2) - 1 = -0.5, and -1.5 gives 0.5.
    const auto below = v < -h;
    const auto t = below ? -v : v;

    // The upper edge stays as it is; the fold would send h to -h.
    if (t == h)
        return v;

    const auto r = std::fmod (t + h, h + h) - h;
    return below ? -r : r;
}

VectorSpace::Vector Transform::perform (const VectorSpace::Vector& point) const noexcept
{
    const auto px = point.x;
    const auto py = point.y;

    if (! enabled)
        return point;

    switch (type)
    {
        case Type::Translate:
            return { px + x, py + y };

        case Type::Scale:
            return { px * x, py * y };

        case Type::Rotate:
        {
            const auto theta = x * Pi;
            const auto c = fcos (theta);
            const auto s = fsin (theta);
            return { px * c + (-py) * s, px * s + py * c };
        }

        case Type::Modulo:
            // Amounts of -1 .. 1 become half-widths of 0 .. 1: an X of 0 folds 0.75 at 0.5 to
            // -0.25.
            return { wrap (px, (x + 1.0f) * 0.5f), wrap (py, (y + 1.0f) * 0.5f) };

        case Type::Cosine:
            return { px, py + x * fcos (Pi * y + px * Pi) };

        case Type::Swirl:
        {
            // Turns the point about the origin by 5 X r - Y pi: the outer
            // points turn further.
            const auto r = std::hypot (0.0f - px, 0.0f - py);
            // The atan2 part is the point's own angle: (1, 0) gives pi/2 - pi/2 = 0.
            const auto phi = ((x * 5.0f) * r + ((1.0f - y) * 6.2831855f * 0.5f + (-Pi)))
                             + (std::atan2 (px, 0.0f - py) + (-1.5707964f));
            const auto psi = wrap (phi, Pi);
            return { r * fcos (psi), r * fsin (psi) };
        }

        case Type::Warp:
            return { std::sin ((py * (y + y)) * Pi + px * (x + x)),
                     std::sin (((x + x) * px) * Pi + (y + y) + py) };

        case Type::None:
        default:
            return point;
    }
}

} // namespace nrl
