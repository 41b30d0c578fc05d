#pragma once

#include <kra_gui/kra_gui.h>

namespace nrl
{
/** The popup host a control opens its popups on: the component itself or
    its nearest parent that is a kra::PopupHost; null when there is none. */
kra::PopupHost* findPopupHost (juce::Component* component);

} // namespace nrl
