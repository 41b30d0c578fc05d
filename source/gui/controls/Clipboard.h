#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace nrl
{
/** The text clipboard as the controls use it. The system clipboard unless a
    Replacement is alive, which tests use to copy and paste without an X
    server and without touching the clipboard other processes share.
    Message thread only. */
class Clipboard
{
public:
    virtual ~Clipboard() = default;

    virtual void copyText (const juce::String& text) = 0;
    virtual juce::String getText() = 0;

    /** The clipboard in use now. */
    static Clipboard& get();

    /** Routes every clipboard access to another clipboard while it lives. */
    class Replacement
    {
    public:
        explicit Replacement (Clipboard& replacement);
        ~Replacement();

    private:
        Clipboard* previous = nullptr;
        JUCE_DECLARE_NON_COPYABLE (Replacement)
    };
};

} // namespace nrl
