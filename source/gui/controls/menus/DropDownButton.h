#pragma once

#include "gui/IComponentData.h"

#include <kra_gui/kra_gui.h>

namespace nrl
{
/** Shows a choice parameter's current text over a bracket; a left click
    opens a menu of its choices below it in the editor's popup layer, and a
    click on a choice sets the parameter and closes the menu. The text
    follows the parameter through the parameter-values model. A button on
    an identifier without parameter draws nothing and opens nothing.
    Message thread only. */
class DropDownButton : public juce::Component
{
public:
    class Menu;

    /** id: a registered choice parameter. */
    DropDownButton (IComponentData& data, const juce::Identifier& id);
    ~DropDownButton() override;

    void paint (juce::Graphics& g) override;
    /** Draws the button's text in the given colour. */
    virtual void internalPaint (juce::Graphics& g, const juce::String& text, juce::Colour colour);

    /** The drop-down look in the context's current colour: the text
        centred, over an open bracket along the bottom. */
    static void paint (juce::Graphics& g, juce::Rectangle<int> area, const juce::String& text);

private:
    void open (const juce::ModifierKeys& mods);

    kra::MouseClickListener clickListener { this };
    kra::PopupClient popup;
    juce::String text;
    kra::ValueTreeCallbacks callbacks;
    kra::MouseEventRepaint hoverRepaint { this };
    juce::RangedAudioParameter* parameter = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DropDownButton)
};

} // namespace nrl
