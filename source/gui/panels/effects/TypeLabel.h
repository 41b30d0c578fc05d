#pragma once

#include <juce_core/juce_core.h>

namespace nrl
{
/** The text of the choice that a normalised choice value rounds to, one
    text per choice; "error" for a value that names none (out of range or
    not finite). */
juce::String typeLabelText (float normalised, const juce::StringArray& texts);

} // namespace nrl
