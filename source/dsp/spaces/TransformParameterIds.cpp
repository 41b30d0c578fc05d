/*
 * Builds the four identifiers of one transform on a shared class text and keeps the two numbers
 * beside them.
 */
#include "TransformParameterIds.h"

namespace nrl
{
namespace
{
juce::String transformClass (int space, int transform)
{
    // Space 2 and transform 3 give "VectorSpace2Transform3".
    return "VectorSpace" + juce::String (space) + "Transform" + juce::String (transform);
}
} // namespace

TransformParameterIds::TransformParameterIds (int spaceNumber, int transformIndex)
    : enable ("Enable", transformClass (spaceNumber, transformIndex)),
      type ("Type", transformClass (spaceNumber, transformIndex)),
      x ("X", transformClass (spaceNumber, transformIndex)),
      y ("Y", transformClass (spaceNumber, transformIndex)),
      space (spaceNumber),
      transform (transformIndex)
{
}

} // namespace nrl
