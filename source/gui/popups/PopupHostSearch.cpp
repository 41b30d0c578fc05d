/*
 * Tests each component on the way up with a dynamic_cast; a null start skips the loop.
 */
#include "PopupHostSearch.h"

namespace nrl
{
kra::PopupHost* findPopupHost (juce::Component* component)
{
    for (auto* c = component; c != nullptr; c = c->getParentComponent())
        if (auto* host = dynamic_cast<kra::PopupHost*> (c))
            return host;

    return nullptr;
}

} // namespace nrl
