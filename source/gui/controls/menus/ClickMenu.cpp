#include "ClickMenu.h"

#include "DropDownButtonMenu.h"
#include "gui/popups/PopupHostSearch.h"

namespace nrl
{
/** Turns the selection of an item into a report and closes the menu. */
class ClickMenu::Impl : public kra::SelectionModelListener
{
public:
    Impl (ClickMenu& ownerToUse, juce::ValueTree tree)
        : kra::SelectionModelListener (tree),
          owner (ownerToUse)
    {
    }

    void onSelectedTreeChanged (juce::ValueTree choice) override
    {
        // Nothing stays selected, so the same item can be chosen again.
        choice.removeProperty (kra::SelectionModel::Selected, nullptr);

        // Closed first and reported from a copy: the report may destroy the
        // menu's owner, and this object with it.
        const auto report = owner.onSelection;
        const auto id = (int) choice.getProperty ("id");
        owner.popup.destroy();

        if (report)
            report (id);
    }

private:
    ClickMenu& owner;
};

ClickMenu::ClickMenu (juce::Component* componentToUse, Type typeToUse)
    : clickListener (componentToUse),
      component (componentToUse),
      type (typeToUse)
{
    clickListener.onClick = [this] (const juce::ModifierKeys& mods) { open (mods); };
}

ClickMenu::~ClickMenu()
{
    popup.destroy();
}

void ClickMenu::addItem (int id, const juce::String& text)
{
    juce::ValueTree choice ("choice");
    choice.setProperty ("id", id, nullptr);
    choice.setProperty (kra::ChoiceParameterModel::Choice::Text, text, nullptr);
    tree.appendChild (choice, nullptr);
}

void ClickMenu::setPopupAlignment (const kra::PopupAlignment& newAlignment)
{
    alignment = newAlignment;
}

void ClickMenu::open (const juce::ModifierKeys& mods)
{
    if (popup.host == nullptr)
        popup.host = findPopupHost (component);

    if (popup.host == nullptr)
        return;

    const auto buttonFits = type == Type::AnyButton
                            || (type == Type::RightButton && mods.isRightButtonDown())
                            || (type == Type::LeftButton && mods.isLeftButtonDown());

    // An empty menu would open as a bare 6-pixel strip.
    if (! buttonFits || tree.getNumChildren() == 0 || popup.isValid())
        return;

    popup.popupId = popup.host->createPopup();
    // 35-pixel items with 6-pixel gaps and margins.
    popup.setSize (std::max (200, component->getWidth()), 41 * tree.getNumChildren() + 6);
    popup.setContentComponent (std::make_unique<DropDownButton::Menu> (tree));
    popup.setCloseCondition (kra::PopupCloseCondition::OnOutsideClick);
    popup.setRelativeComponent (*component, false);
    popup.setAlignment (alignment);
    popup.show();

    impl = std::make_unique<Impl> (*this, tree);
}

} // namespace nrl
