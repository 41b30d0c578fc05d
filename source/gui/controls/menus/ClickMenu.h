#pragma once

#include <kra_gui/kra_gui.h>

namespace nrl
{
/** A list of items that opens as a layered popup when a component is
    clicked, and reports the number of the item chosen. Not a component:
    it listens to the one it is built on. Message thread only. */
class ClickMenu
{
public:
    /** Which mouse button opens the menu. */
    enum class Type
    {
        RightButton = 0,
        LeftButton = 1,
        AnyButton = 2
    };

    /** component: must outlive the menu. */
    ClickMenu (juce::Component* component, Type type);
    ~ClickMenu();

    /** Items are added once, after construction. */
    void addItem (int id, const juce::String& text);
    /** Where the next opening places the menu against the component. */
    void setPopupAlignment (const kra::PopupAlignment& alignment);

    /** Called with the chosen item's number; the menu is closed by then,
        so the call may destroy the menu's owner. */
    std::function<void (int)> onSelection;

private:
    class Impl;

    void open (const juce::ModifierKeys& mods);

    std::unique_ptr<Impl> impl;
    juce::ValueTree tree { "RightClickMenu" };
    kra::SelectionModel selection { tree };
    kra::MouseClickListener clickListener;
    kra::PopupClient popup;
    kra::PopupAlignment alignment = kra::PopupAlignment::Below;
    juce::Component* component = nullptr;
    Type type = Type::RightButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ClickMenu)
};

} // namespace nrl
