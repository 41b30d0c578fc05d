#pragma once

#include "DropDownButton.h"

namespace nrl
{
/** A column of choices in the product's look, shown in a popup: on a choice
    parameter for a drop-down (a click on the menu then closes its popup),
    or on a tree of choices for a click menu or a settings menu, whose owner
    reacts to the selection. Message thread only. */
class DropDownButton::Menu : public kra::ChoiceSelector
{
public:
    /** popup: the handle of the popup that holds the menu; once it is gone
        a click closes nothing. */
    Menu (juce::RangedAudioParameter* parameter, kra::IPopupHandle& popup);
    /** choices: "choice" children with ChoiceParameterModel::Choice::Text. */
    explicit Menu (juce::ValueTree choices);
    ~Menu() override;

    void paintBackground (juce::Graphics& g, juce::Rectangle<float> area) override;
    void paintSelectorButton (juce::Graphics& g,
                              juce::Rectangle<float> area,
                              const juce::String& text,
                              bool isMouseOver,
                              bool isSelected) override;

private:
    void init (kra::IPopupHandle* popupToClose);

    kra::MouseClickListener clickListener { this };
    juce::WeakReference<kra::IPopupHandle> popup;
    // Held while the menu shows it: a selection may make its owner drop the
    // tree while the tree is still telling its listeners.
    juce::ValueTree choices;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Menu)
};

} // namespace nrl
