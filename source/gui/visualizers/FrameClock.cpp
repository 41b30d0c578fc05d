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

void FrameClock::timerCallback()
{
    if (watched->isShowing())
        tick();
}

} // namespace nrl
