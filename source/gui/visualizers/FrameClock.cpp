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

bool FrameClock::mayShow (const juce::Component& component)
{
    auto area = component.getLocalBounds();

    for (auto* c = &component; c != nullptr; c = c->getParentComponent())
    {
        if (! c->isVisible() || area.isEmpty())
            return false;

        if (auto* parent = c->getParentComponent())
            area = parent->getLocalArea (c, area).getIntersection (parent->getLocalBounds());
    }

    return true;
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
