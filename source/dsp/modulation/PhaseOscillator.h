#pragma once

#include <juce_core/juce_core.h>

/** A phase in cycles. Wrapping removes whole cycles from a phase of 1 or more;
    a negative phase is left as it is, so callers that can produce one bring it
    into range themselves. Audio thread; never allocates or locks. */
class PhaseOscillator
{
public:
    void addToPhase (double delta) noexcept;
    void setNewPhase (double newPhase) noexcept;
    void roundPhase() noexcept;
    /** A random phase in [0, 1). */
    void reset() noexcept;

    double getCurrentPhase() const noexcept { return phase; }

private:
    double phase = 0.0;
    // Each oscillator draws from its own generator: the process-wide one is
    // shared with other threads and is not safe to use from the audio thread.
    juce::Random random;
};
