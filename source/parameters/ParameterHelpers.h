#pragma once

#include "EnumNames.h"

#include <juce_core/juce_core.h>

namespace nrl
{
struct ParameterHelpers
{
    /** The choice texts of an enumeration in value order: each enumerator's
        name with a space before every capital letter, the first one included,
        so "SampleAndHold" becomes " Sample And Hold". Choice parameters match
        texts exactly, so stored values depend on these staying as they are. */
    template <typename Enum>
    static juce::StringArray enumToStringArray()
    {
        juce::StringArray texts;

        for (auto name : EnumNames<Enum>::names)
        {
            juce::String text;

            for (auto p = juce::CharPointer_UTF8 (name.data()); ! p.isEmpty(); ++p)
            {
                const auto c = *p;

                if (c >= 'A' && c <= 'Z')
                    text << ' ';

                text << juce::String::charToString (c);
            }

            texts.add (text);
        }

        return texts;
    }
};

} // namespace nrl
