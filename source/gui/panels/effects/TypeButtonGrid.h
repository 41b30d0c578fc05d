#pragma once

#include <kra_gui/kra_gui.h>

namespace nrl
{
/** The text of the choice that a normalised choice value rounds to, one
    text per choice; "error" for a value that names none (out of range or
    not finite). */
juce::String typeLabelText (float normalised, const juce::StringArray& texts);

/** Centres the label and has it show the text of the choice parameter's
    current value from now on. */
void followTypeParameter (juce::Label& label, kra::ValueTreeCallbacks& callbacks, const juce::Identifier& id, const juce::StringArray& texts);

} // namespace nrl
