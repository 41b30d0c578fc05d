#include "PresetSelector.h"

#include "PresetPopup.h"
#include "gui/controls/buttons/TextButton.h"
#include "gui/popups/ModulationsOverlay.h"
#include "gui/popups/PanelPopup.h"
#include "gui/popups/PopupHostSearch.h"
#include "models/PresetModel.h"
#include "models/ui/UiModel.h"

#include <NimbrelImages.h>

namespace nrl
{
using orv::DirectoryModel;

namespace
{
/** Whether an arrow can land on a preset at all: the root must be a folder
    (not a missing system folder) with a file somewhere below it. */
bool holdsReachableFile (const juce::ValueTree& node, bool isRoot = true)
{
    if (! DirectoryModel::IsFolder (node))
        return ! isRoot;

    for (const auto& child : node)
        if (holdsReachableFile (child, false))
            return true;

    return false;
}
} // namespace

/** The arrows, the name and the node last reported as selected. */
class PresetSelector::Impl : public orv::SelectionModelListener
{
public:
    explicit Impl (juce::ValueTree tree) { setSelectionModelValueTree (tree); }

    void onTreeSelectionChanged (juce::ValueTree node) override
    {
        if ((bool) node.getProperty (orv::SelectionModel::IsSelectedKey))
            currentNode = node;
    }

    IconButton previousButton { NimbrelImages::arrow_left_svg };
    IconButton nextButton { NimbrelImages::arrow_right_svg };
    TextButton nameButton;
    juce::ValueTree currentNode;
    /** What addTo was given: the main panel. */
    juce::Component::SafePointer<juce::Component> panel;
};

PresetSelector::PresetSelector (IComponentData& dataToUse)
    : data (dataToUse),
      impl (std::make_unique<Impl> (data.getPresetModel())),
      presetModelCallbacks (data.getPresetModel()),
      saveButton (NimbrelImages::save_svg),
      initButton (NimbrelImages::init_svg),
      modulationsButton (NimbrelImages::mod_overlay_svg),
      tooltips (data)
{
    impl->previousButton.onClick = [this] { stepBack(); };
    impl->nextButton.onClick = [this] { stepForward(); };
    impl->nameButton.onClick = [this] { openPresetPopup(); };
    initButton.onClick = [this] { PresetPopup::loadInitPreset (data); };
    saveButton.onClick = [this] { PresetPopup::savePreset (fileChooser, data); };
    modulationsButton.onClick = [this] { toggleModulationsOverlay(); };
    // The button hears its press before the overlay, which closes itself
    // at that press; the click that follows must not open it again.
    modulationsButton.onStateChange = [this]
    {
        const auto state = modulationsButton.getState();

        if (state == juce::Button::buttonNormal)
            overlayShownAtPress = false;
        else if (state == juce::Button::buttonDown && popup.host != nullptr && popup.popupId != 0 && popup.host->isValid (popup.popupId))
            overlayShownAtPress = true;
    };

    presetModelCallbacks.addCallback (
        PresetModel::CurrentPresetName,
        [this] (juce::var value)
        {
            const auto name = value.toString();

            if (name != impl->nameButton.getButtonText())
            {
                impl->nameButton.setButtonText (name);
                impl->nameButton.repaint();
            }
        },
        true);

    treeSelector.setValueTree (data.getPresetModel());

    tooltips.set (saveButton, "Save current configuration as a preset");
    tooltips.set (initButton, "Load init preset");
    tooltips.set (modulationsButton, "View all assigned modulations");

    // The browser cannot show what the library's scan had to leave out.
    if ((bool) data.getPresetModel().getProperty (PresetModel::LibraryCut))
        tooltips.set (impl->nameButton, LibraryCutTooltip);
}

// Members go in reverse: the dialog before the buttons; popup then closes a
// browser or an overlay still shown, before the arrows and the name go.
PresetSelector::~PresetSelector() = default;

void PresetSelector::addTo (juce::Component* parent)
{
    if (parent == nullptr)
        return;

    impl->panel = parent;

    for (auto* button : getButtons())
        parent->addAndMakeVisible (button);
}

std::vector<juce::Button*> PresetSelector::getButtons()
{
    return { &impl->previousButton, &impl->nextButton, &impl->nameButton, &saveButton, &initButton, &modulationsButton };
}

void PresetSelector::setBounds (kra::Layout layout)
{
    juce::Rectangle<int> area (layout.x, layout.y, layout.width, layout.height);

    // Three 20-pixel icons with 6-pixel gaps, vertically centred.
    auto icons = area.removeFromRight (std::min (72, area.getWidth()));
    icons = icons.withTrimmedTop (std::max (0, (icons.getHeight() - 20) / 2)).withHeight (std::min (20, icons.getHeight()));

    for (auto* icon : { &initButton, &saveButton, &modulationsButton })
    {
        icon->setBounds (icons.removeFromLeft (20));
        icons.removeFromLeft (6);
    }

    const auto square = area.getHeight();
    impl->previousButton.setBounds (area.removeFromLeft (square));
    impl->nextButton.setBounds (area.removeFromRight (square));
    impl->nameButton.setBounds (area);
}

void PresetSelector::restartIfDetached()
{
    const auto tree = data.getPresetModel();
    const auto& node = treeSelector.getCursor().getNode();

    // A detached node has no parent or sibling to step to, so the arrows
    // would only ever request its selection, which no one hears.
    if (node != tree && ! node.isAChildOf (tree))
        treeSelector.setValueTree (tree);
}

void PresetSelector::stepBack()
{
    if (! holdsReachableFile (data.getPresetModel()))
        return;

    restartIfDetached();

    // Folders are stepped over; closed ones are not entered.
    for (;;)
    {
        const auto remembered = impl->currentNode;
        treeSelector.keyUp();

        if (impl->currentNode == remembered || ! DirectoryModel::IsFolder (impl->currentNode))
            return;
    }
}

void PresetSelector::stepForward()
{
    // Without a file to land on the walk would go round the tree for ever.
    if (! holdsReachableFile (data.getPresetModel()))
        return;

    restartIfDetached();

    // Walks down into every folder it meets until it reaches a file; past
    // the last one it climbs to the root and starts again at the first.
    std::vector<juce::ValueTree> visited { impl->currentNode };

    for (;;)
    {
        const auto remembered = impl->currentNode;
        treeSelector.keyDown();
        const auto node = impl->currentNode;

        if (DirectoryModel::IsFolder (node))
            DirectoryModel::SetDirOpen (node, true);

        if (node == remembered || ! DirectoryModel::IsFolder (node)
            || std::find (visited.begin(), visited.end(), node) != visited.end())
            return;

        visited.push_back (node);
    }
}

bool PresetSelector::findHost (juce::Component& from)
{
    if (popup.host == nullptr)
        popup.host = findPopupHost (&from);

    return popup.host != nullptr;
}

void PresetSelector::openPresetPopup()
{
    auto& nameButton = impl->nameButton;

    if (! findHost (nameButton) || popup.isValid())
        return;

    auto content = std::make_unique<PresetPopup> (data);

    if (auto* panel = impl->panel.getComponent())
    {
        const auto size = getPanelPopupSize (*panel);
        showCentredPopup (popup, std::move (content), *panel, size.x, size.y, true);
    }
    else
    {
        showCentredPopup (popup, std::move (content), nameButton, 800, 800, true);
    }
}

void PresetSelector::toggleModulationsOverlay()
{
    if (! findHost (modulationsButton))
        return;

    // A second click closes the overlay; usually its press already has.
    const auto shownAtPress = std::exchange (overlayShownAtPress, false);

    if (popup.popupId != 0)
    {
        const auto stillShown = popup.host->isValid (popup.popupId);

        if (stillShown)
            popup.host->destroyPopup (popup.popupId);

        popup.popupId = 0;

        if (stillShown)
            return;
    }

    if (shownAtPress)
        return;

    auto content = std::make_unique<ModulationsOverlay> (data, popup);
    data.getUiModel().setProperty (UiModel::Tooltip, "Showing all assigned modulations", nullptr);

    if (auto* panel = impl->panel.getComponent())
        showCentredPopup (popup, std::move (content), *panel, panel->getWidth(), panel->getHeight(), false);
    else
        showCentredPopup (popup, std::move (content), modulationsButton, -1, -1, false);
}

} // namespace nrl
