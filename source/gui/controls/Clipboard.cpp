/*
 * Keeps one shared pointer to the clipboard in use, which starts at the system one. A Replacement
 * redirects it and puts the earlier one back when destroyed, so nested replacements must end in
 * reverse order.
 */
#include "Clipboard.h"

namespace nrl
{
namespace
{
class SystemClipboard : public Clipboard
{
public:
    void copyText (const juce::String& text) override { juce::SystemClipboard::copyTextToClipboard (text); }
    juce::String getText() override { return juce::SystemClipboard::getTextFromClipboard(); }
};

Clipboard*& current()
{
    static SystemClipboard system;
    static Clipboard* inUse = &system;
    return inUse;
}
} // namespace

Clipboard& Clipboard::get()
{
    return *current();
}

Clipboard::Replacement::Replacement (Clipboard& replacement)
    : previous (current())
{
    current() = &replacement;
}

Clipboard::Replacement::~Replacement()
{
    current() = previous;
}

} // namespace nrl
