/*
 * Composes the shape identifier, with class "VectorSpace2" for space 2.
 */
#include "VectorSpaceParameterIds.h"

namespace nrl
{
VectorSpaceParameterIds::VectorSpaceParameterIds (int space)
    : shape ("Shape", "VectorSpace" + juce::String (space))
{
}

} // namespace nrl
