/*
 * Builds a popup's column of choices from either a parameter or a tree, and paints it. Both
 * constructors end in init, which sets the spacing and the click handler. The handler closes the
 * popup only for the parameter form; with a tree no handle is kept, and ClickMenu closes its own
 * popup once it hears the selection.
 */
#include "DropDownButtonMenu.h"

#include "gui/theme/Colours.h"

namespace nrl
{
DropDownButton::Menu::Menu (juce::RangedAudioParameter* parameter, kra::IPopupHandle& popupToClose)
    : kra::ChoiceSelector (parameter)
{
    init (&popupToClose);
}

DropDownButton::Menu::Menu (juce::ValueTree choicesToShow)
    : choices (std::move (choicesToShow))
{
    // Built from the member, because the argument has been moved from and no longer holds the
    // tree.
    buildButtonComponents (choices);
    init (nullptr);
}

DropDownButton::Menu::~Menu() = default;

void DropDownButton::Menu::init (kra::IPopupHandle* popupToClose)
{
    // DropDownButton and ClickMenu size their popups for these two values: three choices need 3 *
    // 35 + 4 * 6 = 129 pixels, which is their 41 * 3 + 6. Change them together.
    gap = 6;
    margin = 6;
    popup = popupToClose;

    // The choice button below has made its selection by now: its listener
    // hears the release before the menu's own.
    clickListener.onClick = [this] (const juce::ModifierKeys& mods)
    {
        if (auto* handle = popup.get(); handle != nullptr && mods.isLeftButtonDown())
            handle->destroy();
    };
}

void DropDownButton::Menu::paintBackground (juce::Graphics& g, juce::Rectangle<float> area)
{
    g.setColour (Colours::PopupBackground);
    g.fillRoundedRectangle (area, 5.0f);
}

void DropDownButton::Menu::paintSelectorButton (juce::Graphics& g,
                                                juce::Rectangle<float> area,
                                                const juce::String& text,
                                                bool isMouseOver,
                                                bool isSelected)
{
    const auto c = Colours::get (this, isSelected ? Colours::Hover : Colours::Normal);

    if (isMouseOver)
    {
        g.setColour (c.withAlpha ((juce::uint8) 0x40));
        g.fillRect (area);
    }

    g.setColour (c);

    if (isSelected)
        g.drawRect (area, 1.0f);

    g.drawText (text, area, juce::Justification::centred, true);
}

} // namespace nrl
