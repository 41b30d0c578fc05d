/*
 * Forwards desktop requests to JUCE through one shared pointer, which starts at the system
 * implementation. A Replacement redirects that pointer and puts the earlier one back when
 * destroyed, so nested replacements must end in reverse order. The save dialog and the question
 * both return at once and report through their callback later.
 */
#include "DesktopServices.h"

namespace nrl
{
namespace
{
class SystemDesktop : public DesktopServices
{
public:
    void launchSaveDialog (std::unique_ptr<juce::FileChooser>& chooser, const SaveDialog& dialog, SaveCallback done) override
    {
        // The earlier chooser goes first: assignment alone would construct the new one while the
        // old dialog still existed.
        chooser.reset();
        chooser = std::make_unique<juce::FileChooser> (dialog.title, dialog.initialLocation, dialog.filePattern, true);
        chooser->launchAsync (dialog.flags, [done = std::move (done)] (const juce::FileChooser& fc)
        {
            // A cancelled dialog has no results, which becomes an empty File for the callback.
            const auto results = fc.getResults();
            done (results.isEmpty() ? juce::File() : results.getFirst());
        });
    }

    void ask (const Question& question, AnswerCallback answered) override
    {
        juce::AlertWindow::showOkCancelBox (juce::MessageBoxIconType::WarningIcon,
                                            question.title,
                                            question.message,
                                            question.yes,
                                            question.no,
                                            nullptr,
                                            juce::ModalCallbackFunction::create ([answered = std::move (answered)] (int result)
                                            {
                                                // JUCE reports 0 for the second button and 1 for the
                                                // first, so nonzero means yes.
                                                answered (result != 0);
                                            }));
    }

    void revealToUser (const juce::File& folder) override { folder.revealToUser(); }
    void openUrl (const juce::URL& url) override { url.launchInDefaultBrowser(); }
};

DesktopServices*& current()
{
    static SystemDesktop system;
    static DesktopServices* inUse = &system;
    return inUse;
}
} // namespace

DesktopServices& DesktopServices::get()
{
    return *current();
}

DesktopServices::Replacement::Replacement (DesktopServices& replacement)
    : previous (current())
{
    current() = &replacement;
}

DesktopServices::Replacement::~Replacement()
{
    current() = previous;
}

} // namespace nrl
