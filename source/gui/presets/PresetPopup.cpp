#include "PresetPopup.h"

#include "PresetTreeViewItem.h"
#include "gui/controls/DesktopServices.h"
#include "gui/theme/Colours.h"
#include "models/PresetModel.h"

#include <NimbrelImages.h>
#include <orv_ui/orv_ui.h>

namespace nrl
{
/** The tree view of the preset tree, which takes the keyboard focus once it
    shows, so the arrow keys act on the tree at once. */
class PresetPopup::Impl : public orv::TreeView,
                          public orv::TreeViewSelectorKeyListener
{
public:
    explicit Impl (juce::ValueTree tree)
    {
        orv::TreeView::setValueTree (tree);
        orv::TreeViewSelectorKeyListener::setValueTree (tree);
        setWantsKeyboardFocus (true);
        addKeyListener (this);
        setItemHeight (30);
    }

    ~Impl() override { removeKeyListener (this); }

    void visibilityChanged() override { focusWhenShowing(); }
    void parentHierarchyChanged() override { focusWhenShowing(); }

    std::unique_ptr<juce::Component> createTreeViewItem (juce::ValueTree node) override
    {
        return std::make_unique<PresetTreeViewItem> (node);
    }

private:
    void focusWhenShowing()
    {
        if (isShowing())
            grabKeyboardFocus();
    }
};

PresetPopup::PresetPopup (IComponentData& data)
    : treeView (std::make_unique<Impl> (data.getPresetModel())),
      presetTree (data.getPresetModel()),
      folderButton (NimbrelImages::folder_svg)
{
    viewport.setViewedComponent (treeView.get(), false);
    viewport.setScrollBarsShown (true, false);
    presetTree.addListener (this);

    saveButton.setButtonText ("save");
    initButton.setButtonText ("init");
    folderButton.onClick = [] { revealUserFolder(); };
    saveButton.onClick = [this, &data] { savePreset (fileChooser, data); };
    initButton.onClick = [&data] { loadInitPreset (data); };

    for (auto* child : std::initializer_list<juce::Component*> { &viewport, &folderButton, &saveButton, &initButton })
        addAndMakeVisible (child);
}

PresetPopup::~PresetPopup()
{
    presetTree.removeListener (this);
}

juce::Component& PresetPopup::getTreeView() noexcept
{
    return *treeView;
}

void PresetPopup::savePreset (std::unique_ptr<juce::FileChooser>& chooser, IComponentData& data)
{
    // The dialog lists the presets too, so that the user sees what a name
    // would replace and can pick one to replace it; the framework's
    // overwrite warning keeps an existing file from being replaced unasked.
    const DesktopServices::SaveDialog dialog { "Save Preset",
                                               PresetModel::GetUserPresetDirectory(),
                                               "*" + PresetModel::PresetFileExtension,
                                               juce::FileBrowserComponent::saveMode
                                                   | juce::FileBrowserComponent::canSelectFiles
                                                   | juce::FileBrowserComponent::warnAboutOverwriting };

    // Holds the tree itself: the dialog may end after the popup has closed.
    DesktopServices::get().launchSaveDialog (chooser, dialog, [tree = data.getPresetModel()] (const juce::File& file)
    {
        auto request = [tree] (const juce::String& path) mutable
        {
            tree.setProperty (PresetModel::RequestWriteToPath, path, nullptr);
        };

        // The dialog asked about the name as typed; a preset that the added
        // extension would replace is asked about here, as the dialog asks.
        const auto target = PresetModel::PresetFileFor (file);

        if (target == file || ! target.exists())
        {
            request (file.getFullPathName());
            return;
        }

        const DesktopServices::Question question { TRANS ("File already exists"),
                                                   TRANS ("There's already a file called: FLNM").replace ("FLNM", target.getFullPathName())
                                                       + "\n\n" + TRANS ("Are you sure you want to overwrite it?"),
                                                   TRANS ("Overwrite"),
                                                   TRANS ("Cancel") };

        // Declining is cancelling: the empty request saves nothing.
        DesktopServices::get().ask (question, [request, path = file.getFullPathName()] (bool overwrite) mutable
        {
            request (overwrite ? path : juce::String());
        });
    });
}

void PresetPopup::loadInitPreset (IComponentData& data)
{
    data.getPresetModel().setProperty (PresetModel::RequestLoadInit, true, nullptr);
}

void PresetPopup::revealUserFolder()
{
    const auto folder = PresetModel::GetUserPresetDirectory();

    if (folder.isDirectory() || folder.createDirectory().wasOk())
        DesktopServices::get().revealToUser (folder);
}

void PresetPopup::paint (juce::Graphics& g)
{
    g.setColour (Colours::PopupBackground);
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 5.0f);
}

void PresetPopup::resized()
{
    viewport.getVerticalScrollBar().setColour (juce::ScrollBar::thumbColourId, Colours::get (this, Colours::Normal));

    auto inner = getLocalBounds().reduced (6);
    auto buttons = inner.removeFromBottom (35);
    folderButton.setBounds (buttons.removeFromLeft (35).reduced (5));

    // init and save, 147 wide with a 6-pixel gap, centred in the inner width.
    const auto initX = 6 + (getWidth() - 12 - 300) / 2;
    initButton.setBounds (initX, buttons.getY(), 147, 35);
    saveButton.setBounds (initX + 153, buttons.getY(), 147, 35);

    viewport.setBounds (6, 6, std::max (0, getWidth() - 12), std::max (0, getHeight() - 47));

    const auto contentHeight = treeView->getTotalHeight();
    auto width = viewport.getWidth();

    if (contentHeight > viewport.getHeight())
        width -= viewport.getScrollBarThickness() + 6;

    treeView->setSize (std::max (0, width), contentHeight);
}

void PresetPopup::valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&)
{
    resized();
}

void PresetPopup::valueTreeChildAdded (juce::ValueTree&, juce::ValueTree&)
{
    resized();
}

void PresetPopup::valueTreeChildRemoved (juce::ValueTree&, juce::ValueTree&, int)
{
    resized();
}

} // namespace nrl
