#pragma once

#include "gui/controls/DesktopServices.h"

#include <gtest/gtest.h>

#include <vector>

namespace nrltest
{
/** Desktop services of the test's own, in use while it lives: a save
    dialog that waits until the test ends it, and a record of the folders
    revealed and the addresses opened. */
class FakeDesktop : public nrl::DesktopServices
{
public:
    void launchSaveDialog (std::unique_ptr<juce::FileChooser>& chooser, const SaveDialog& dialog, SaveCallback done) override
    {
        chooser.reset();
        dialogs.push_back (dialog);
        pending = std::move (done);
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

    std::vector<SaveDialog> dialogs;
    SaveCallback pending;
    std::vector<juce::File> revealed;
    std::vector<juce::String> opened;

private:
    const Replacement replacement { *this };
};

} // namespace nrltest
