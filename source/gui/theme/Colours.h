#pragma once

#include "models/ui/UiModel.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The editor's theme: four colours derived from one base colour and
    registered in a look-and-feel, so a new theme colour recolours every
    widget that paints from these ids. Message thread only. */
namespace nrl::Colours
{
inline const juce::Colour PopupBackground { 0xbf000000 };
inline const juce::Colour TerminalBackground { 0xff222222 };
inline const juce::Colour FrontPlateDefault { UiModel::DefaultThemeColour };

/** Used directly as JUCE colour ids. */
enum Id : int
{
    Normal = 0,
    Disabled = 1,
    Hover = 2,
    Background = 3
};

/** How set derives the ids: for the application-wide look-and-feel, or for
    the effect strip's, whose background is the base colour itself. */
enum Type : int
{
    Application = 0,
    EffectStrip = 1
};

/** The component's own colour for the id, else its look-and-feel's (its
    own or its nearest parent's, else JUCE's default); black when neither
    has one. A null component asks the default look-and-feel. */
juce::Colour get (const juce::Component* component, Id id);

/** Disabled (itself or a parent), else hover (the mouse over the component
    itself), else normal. */
juce::Colour getTextColour (const juce::Component* component);

/** Red, green and blue each multiplied by the factor and truncated; alpha
    unchanged. */
juce::Colour scaled (juce::Colour colour, float factor);

/** Registers the four ids and the label text colour (the normal colour),
    replacing earlier entries. Repainting is the caller's. */
void set (juce::LookAndFeel& lookAndFeel, Type type, const juce::Colour& base);

} // namespace nrl::Colours
