#pragma once

#include "gui/controls/DesktopServices.h"

#include <gtest/gtest.h>

#include <vector>

namespace nrltest
{
/** Desktop services of the test's own, in use while it lives: a save
    dialog and questions that wait until the test ends them, and a record
    of the folders revealed and the addresses opened. */
class FakeDesktop : public nrl::DesktopServices
{
public:
    void launchSaveDialog (std::unique_ptr<juce::FileChooser>& chooser, const SaveDialog& dialog, SaveCallback done) override
    {
        chooser.reset();
        dialogs.push_back (dialog);
        pending = std::move (done);
    }

    void ask (const Question& question, AnswerCallback answered) override
    {
        questions.push_back (question);
        pendingAnswer = std::move (answered);
    }

    void revealToUser (const juce::File& folder) override { revealed.push_back (folder); }
    void openUrl (const juce::URL& url) override { opened.push_back (url.toString (false)); }

    /** Ends the open dialog with this file; an empty one cancels it. */
    void finishDialog (const juce::File& chosen)
    {
        auto done = std::move (pending);
        pending = nullptr;
        ASSERT_TRUE (done != nullptr) << "no dialog open";
        done (chosen);
    }

    /** Answers the open question. */
    void answer (bool yes)
    {
        auto answered = std::move (pendingAnswer);
        pendingAnswer = nullptr;
        ASSERT_TRUE (answered != nullptr) << "no question open";
        answered (yes);
    }

    std::vector<SaveDialog> dialogs;
    std::vector<Question> questions;
    AnswerCallback pendingAnswer;
    SaveCallback pending;
    std::vector<juce::File> revealed;
    std::vector<juce::String> opened;

private:
    const Replacement replacement { *this };
};

} // namespace nrltest
