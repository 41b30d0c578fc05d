#pragma once

#include <juce_core/juce_core.h>

namespace nrl
{
/** The identifier of a parameter: a name, optionally a modulation class (the
    object family and instance it belongs to) and, for a modulation amount,
    the name of the modulator. The texts these compose are the keys of the
    saved state and of every preset file, so they must never change.
*/
struct ParameterId
{
    ParameterId (juce::String name = {}, juce::String modClass = {}, juce::String modAssignment = {});

    /** name, then "_" and the class when there is one, then "_" and the
        assignment when there is one. */
    juce::Identifier toIdentifier() const;

    /** Splits at every "_": name, class, assignment; missing pieces are empty,
        pieces after the third are ignored. */
    static ParameterId fromString (const juce::String& text);

    /** The identifier of this parameter's modulation amount for a modulator. */
    ParameterId withModAssignment (const juce::String& assignment) const;

    bool isAssignment() const;
    /** Name and class present, and the class is not also the assignment. */
    bool isValid() const;

    /** Words for display: "_" becomes a space, a space goes before every
        capital and every digit, and the ends are trimmed. */
    static juce::String toDisplayString (const juce::String& text);

    juce::String getDisplayName() const;
    juce::String getDisplayModClass() const;
    juce::String getDisplayModAssignment() const;

    juce::String name;
    juce::String modClass;
    juce::String modAssignment;
};

} // namespace nrl
