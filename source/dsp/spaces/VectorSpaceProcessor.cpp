/*
 * Chains the four transforms; after the first they work in place, so the initial points stay
 * intact.
 */
#include "VectorSpaceProcessor.h"

namespace nrl
{
void VectorSpaceProcessor::performTransformation() noexcept
{
    initial.applyTransform (transforms[0], transformed);

    for (std::size_t t = 1; t < transforms.size(); ++t)
        transformed.applyTransform (transforms[t], transformed);

    // Limited only at the end: 0.8 moved by 0.5 and then scaled by 0.5 gives 0.65, not 0.5.
    transformed.limitToUnitRange();
}

} // namespace nrl
