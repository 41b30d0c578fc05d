#pragma once

namespace nrl
{
/** The initial shapes of a vector space; the values are the choice indices
    stored in the state. */
enum class VectorSpaceShapes
{
    Circle,
    Horizontal,
    Vertical,
    Identity,
    Inverse,
    Curves,
    Pyramid
};

} // namespace nrl
