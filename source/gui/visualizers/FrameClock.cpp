#include "FrameClock.h"

namespace nrl
{
FrameClock::FrameClock (const juce::Component& watchedToUse)
    : watched (&watchedToUse)
{
}

FrameClock::FrameClock() = default;

FrameClock::~FrameClock()
{
    stopTimer();
}

void FrameClock::add (Follower& follower)
{
    followers.addIfNotAlreadyThere (&follower);

    if (watched != nullptr && ! isTimerRunning())
        startTimer (IntervalMs);
}

void FrameClock::remove (Follower& follower)
{
    followers.removeFirstMatchingValue (&follower);

    if (followers.isEmpty())
        stopTimer();
}

void FrameClock::tick()
{
    // By index: a follower may add or remove followers while it repaints.
    for (int i = 0; i < followers.size(); ++i)
        followers.getUnchecked (i)->advanceFrame();
}

bool FrameClock::watchedIsShowing()
{
    for (auto* c = watched; c != nullptr; c = c->getParentComponent())
        if (! c->isVisible())
            return false;

    auto* peer = watched->getPeer();

    if (peer == nullptr)
        return false;

    // Whether the window is minimised is a round trip to the display
    // server: asked about four times a second, not every frame.
    if (--framesUntilAskingAgain < 0)
    {
        framesUntilAskingAgain = 15;
        minimised = peer->isMinimised();
    }

    return ! minimised;
}

void FrameClock::timerCallback()
{
    if (watchedIsShowing())
        tick();
}

} // namespace nrl
