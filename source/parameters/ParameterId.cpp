#include "ParameterId.h"

namespace nrl
{
namespace
{
constexpr juce::juce_wchar Separator = '_';
}

ParameterId::ParameterId (juce::String nameToUse, juce::String modClassToUse, juce::String modAssignmentToUse)
    : name (std::move (nameToUse)),
      modClass (std::move (modClassToUse)),
      modAssignment (std::move (modAssignmentToUse))
{
}

juce::Identifier ParameterId::toIdentifier() const
{
    auto text = name;

    if (modClass.isNotEmpty())
        text << juce::String::charToString (Separator) << modClass;

    if (modAssignment.isNotEmpty())
        text << juce::String::charToString (Separator) << modAssignment;

    // JUCE asserts on an empty identifier text; the null identifier is its
    // empty form.
    if (text.isEmpty())
        return {};

    return juce::Identifier (text);
}

ParameterId ParameterId::fromString (const juce::String& text)
{
    std::array<juce::String, 3> pieces;
    std::size_t piece = 0;
    auto start = text.getCharPointer();

    for (auto p = start;; ++p)
    {
        const auto c = *p;

        if (c == Separator || c == 0)
        {
            pieces[piece++] = juce::String (start, p);

            if (c == 0 || piece == pieces.size())
                break;

            start = p + 1; // never past the terminator
        }
    }

    return { pieces[0], pieces[1], pieces[2] };
}

ParameterId ParameterId::withModAssignment (const juce::String& assignment) const
{
    return { name, modClass, assignment };
}

bool ParameterId::isAssignment() const
{
    return modAssignment.isNotEmpty();
}

bool ParameterId::isValid() const
{
    return name.isNotEmpty() && modClass.isNotEmpty() && modClass != modAssignment;
}

juce::String ParameterId::toDisplayString (const juce::String& text)
{
    juce::String result;

    for (auto p = text.getCharPointer(); ! p.isEmpty(); ++p)
    {
        const auto c = *p;

        if (c == Separator)
        {
            result << ' ';
            continue;
        }

        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            result << ' ';

        result << juce::String::charToString (c);
    }

    return result.trimCharactersAtStart (" ").trimCharactersAtEnd (" ");
}

juce::String ParameterId::getDisplayName() const
{
    return toDisplayString (name);
}

juce::String ParameterId::getDisplayModClass() const
{
    return toDisplayString (modClass);
}

juce::String ParameterId::getDisplayModAssignment() const
{
    return toDisplayString (modAssignment);
}

} // namespace nrl
