#include "DropDownButton.h"

#include "DropDownButtonMenu.h"
#include "gui/popups/PopupHostSearch.h"
#include "gui/theme/Colours.h"

namespace nrl
{
DropDownButton::DropDownButton (IComponentData& data, const juce::Identifier& id)
    : callbacks (data.getParameterModel()),
      parameter (data.getParameter (id))
{
    clickListener.onClick = [this] (const juce::ModifierKeys& mods) { open (mods); };

    callbacks.addCallback (
        id,
        [this] (juce::var value)
        {
            if (parameter != nullptr)
                text = parameter->getText ((float) (double) value, 1000);

            repaint();
        },
        true);
}

// The popup client closes a menu still open; the menu holds the client weakly.
DropDownButton::~DropDownButton() = default;

void DropDownButton::open (const juce::ModifierKeys& mods)
{
    if (! mods.isLeftButtonDown() || parameter == nullptr)
        return;

    if (popup.host == nullptr)
        popup.host = findPopupHost (this);

    if (popup.host == nullptr || popup.isValid())
        return;

    popup.popupId = popup.host->createPopup();
    popup.setContentComponent (std::make_unique<Menu> (parameter, popup));
    // The blocker over the button keeps a click from reopening the menu.
    popup.setRelativeComponent (*this, true);
    popup.setAlignment (kra::PopupAlignment::Below);
    // 35-pixel choices with 6-pixel gaps and margins.
    popup.setSize (std::max (200, getWidth()), 41 * parameter->getNumSteps() + 6);
    popup.show();
}

void DropDownButton::paint (juce::Graphics& g)
{
    if (parameter == nullptr)
        return;

    // isValid notices a menu the host has closed and forgets it.
    const auto colour = popup.isValid() ? Colours::get (this, Colours::Hover) : Colours::getTextColour (this);
    internalPaint (g, text, colour);
}

void DropDownButton::internalPaint (juce::Graphics& g, const juce::String& textToDraw, juce::Colour colour)
{
    g.setColour (colour);
    paint (g, getLocalBounds(), textToDraw);
}

void DropDownButton::paint (juce::Graphics& g, juce::Rectangle<int> area, const juce::String& textToDraw)
{
    const auto r = area.reduced (2).toFloat();
    g.drawText (textToDraw, r, juce::Justification::centred, true);

    // Message thread only: paths whose storage every paint reuses.
    static juce::Path bracket, outline;
    bracket.clear();
    bracket.startNewSubPath (r.getX(), r.getY() + 0.8f * r.getHeight());
    bracket.lineTo (r.getX(), r.getBottom());
    bracket.lineTo (r.getRight(), r.getBottom());
    bracket.lineTo (r.getRight(), r.getY() + 0.8f * r.getHeight());
    // What strokePath does, into the kept outline.
    juce::PathStrokeType (1.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt)
        .createStrokedPath (outline, bracket, {}, g.getInternalContext().getPhysicalPixelScaleFactor());
    g.fillPath (outline);
}

} // namespace nrl
