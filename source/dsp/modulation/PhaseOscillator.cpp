/*
 * Adds to or replaces a phase, then drops its whole cycles.
 */
#include "dsp/modulation/PhaseOscillator.h"

void PhaseOscillator::addToPhase (double delta) noexcept
{
    phase += delta;
    roundPhase();
}

void PhaseOscillator::setNewPhase (double newPhase) noexcept
{
    phase = newPhase;
    roundPhase();
}

void PhaseOscillator::roundPhase() noexcept
{
    // 2.25 becomes 0.25, and exactly 1 becomes 0.
    if (phase >= 1.0)
        phase -= std::floor (phase);
}

void PhaseOscillator::reset() noexcept
{
    setNewPhase (random.nextDouble());
}
