#pragma once

#include "gui/IComponentData.h"
#include "gui/controls/Tooltips.h"
#include "gui/controls/buttons/IconButton.h"

#include <kra_gui/kra_gui.h>
#include <orv_directory/orv_directory.h>

namespace nrl
{
/** The preset bar: arrows that step to the previous and next preset file,
    the current preset's name, which opens the preset browser, and icons to
    load the init preset, save a preset and show all modulations. Not a
    component: it owns its buttons and adds them to the panel that holds it,
    over which it opens the browser and the modulations overlay.
    Message thread only. */
class PresetSelector
{
public:
    /** The name's tooltip when the library was too big for its scan. */
    static constexpr const char* LibraryCutTooltip = "Not every preset is shown: the library is too big or too deep";

    explicit PresetSelector (IComponentData& data);
    ~PresetSelector();

    /** Adds the buttons to the panel; the browser and the overlay open over
        it. Call once. */
    void addTo (juce::Component* parent);
    /** The arrows and the name on the left, the three icons in the right 72
        pixels. */
    void setBounds (kra::Layout area);

    /** Clicks of the buttons, in the order addTo adds them (previous, next,
        name, save, init, modulations): for the tests. */
    std::vector<juce::Button*> getButtons();

private:
    class Impl;

    /** Puts the selector back where it starts when the node it stands on
        has left the tree (its preset file was deleted). */
    void restartIfDetached();
    void stepBack();
    void stepForward();
    void openPresetPopup();
    void toggleModulationsOverlay();
    bool findHost (juce::Component& from);

    IComponentData& data;
    std::unique_ptr<Impl> impl;
    kra::PopupClient popup;
    kra::ValueTreeCallbacks presetModelCallbacks;
    orv::TreeViewSelector treeSelector;
    IconButton saveButton;
    IconButton initButton;
    IconButton modulationsButton;
    std::unique_ptr<juce::FileChooser> fileChooser;
    Tooltips tooltips;
    /** Whether the overlay showed when the modulations button was pressed:
        the overlay closes itself at that press, before the click. */
    bool overlayShownAtPress = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetSelector)
};

} // namespace nrl
