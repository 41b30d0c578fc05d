#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace nrl
{
/** One 16 ms timer per editor for all its animated widgets, so that they
    all move in the same frame and the window repaints once per frame, not
    once per widget. The timer runs while anything follows the clock, and
    its frames reach the followers only while the watched component (the
    editor's window) is showing: a hidden or minimised editor costs one
    look at its visibility per frame. Message thread only. */
class FrameClock : private juce::Timer
{
public:
    static constexpr int IntervalMs = 16;

    class Follower
    {
    public:
        virtual ~Follower() = default;
        /** The next frame: look at what changed and repaint it. */
        virtual void advanceFrame() = 0;
    };

    /** Ticks by itself while watched shows. */
    explicit FrameClock (const juce::Component& watched);
    /** Never ticks by itself: only tick() advances the followers. */
    FrameClock();
    ~FrameClock() override;

    void add (Follower& follower);
    void remove (Follower& follower);

    /** Advances every follower by one frame, in the order they were added;
        the timer calls it, tests call it by hand. */
    void tick();

    /** Whether any of the component can show within its top-level one: it
        and every parent visible, and some of its bounds left by every
        parent's (a collapsed section lays out its contents at no size).
        Unlike Component::isShowing it asks the window nothing, so a
        follower may ask it every frame. */
    static bool mayShow (const juce::Component& component);

private:
    void timerCallback() override;
    bool watchedIsShowing();

    juce::Array<Follower*> followers;
    const juce::Component* watched = nullptr;
    bool minimised = false;
    int framesUntilAskingAgain = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FrameClock)
};

} // namespace nrl
