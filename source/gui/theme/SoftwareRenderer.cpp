/*
 * Casts a Graphics' context to the software renderer and borrows a pointer to its current saved
 * state.
 */
#include "SoftwareRenderer.h"

namespace nrl
{
SoftwareRenderer::State* SoftwareRenderer::stateOf (juce::Graphics& g)
{
    auto* renderer = dynamic_cast<juce::LowLevelGraphicsSoftwareRenderer*> (&g.getInternalContext());
    return renderer != nullptr ? (renderer->*(&SoftwareRenderer::stack)).operator->() : nullptr;
}

} // namespace nrl
