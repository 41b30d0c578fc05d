#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace nrl
{
/** What the editor asks of the desktop: a save dialog, a question to the
    user, showing a folder in the file manager and opening a web address.
    JUCE's own calls unless a Replacement is alive, which tests use where
    there is no native dialog, box, file manager or browser. Message thread
    only. */
class DesktopServices
{
public:
    /** What a save dialog is opened with. */
    struct SaveDialog
    {
        juce::String title;
        juce::File initialLocation;
        juce::String filePattern;
        /** juce::FileBrowserComponent flags. */
        int flags = 0;
    };

    /** Receives the chosen file, or an empty one when the dialog was
        cancelled. */
    using SaveCallback = std::function<void (const juce::File&)>;

    /** A question with two answers; yes is the first button. */
    struct Question
    {
        juce::String title;
        juce::String message;
        juce::String yes;
        juce::String no;
    };

    /** Receives whether the user answered yes. */
    using AnswerCallback = std::function<void (bool yes)>;

    virtual ~DesktopServices() = default;

    /** Opens the dialog asynchronously; it lives in chooser (an earlier one
        there is destroyed), and destroying chooser closes it. */
    virtual void launchSaveDialog (std::unique_ptr<juce::FileChooser>& chooser, const SaveDialog& dialog, SaveCallback done) = 0;
    /** Asks without waiting for the answer. */
    virtual void ask (const Question& question, AnswerCallback answered) = 0;
    virtual void revealToUser (const juce::File& folder) = 0;
    virtual void openUrl (const juce::URL& url) = 0;

    /** The services in use now. */
    static DesktopServices& get();

    /** Routes every call to other services while it lives. */
    class Replacement
    {
    public:
        explicit Replacement (DesktopServices& replacement);
        ~Replacement();

    private:
        DesktopServices* previous = nullptr;
        JUCE_DECLARE_NON_COPYABLE (Replacement)
    };
};

} // namespace nrl
