#pragma once

#include "dsp/modulation/PhaseOscillator.h"
#include "dsp/modulation/TempoSyncUtility.h"

/** The phase of one LFO: free running at a rate in Hz, or locked to the host
    position on a note length. Audio thread; never allocates or locks. */
class TempoSync
{
public:
    void setSampleRate (double newSampleRate) noexcept { sampleRate = newSampleRate; }
    /** Stores the type and starts from a random phase. */
    void setType (TempoSyncUtility::Type newType) noexcept;
    /** p from 0 to 1 sets both the free rate and the note-length index. */
    void setFrequency (float p) noexcept;

    /** Advances over one section of numSamples that starts at ppq (quarter
        notes). Synced types recompute the phase from the position, always in
        [0, 1), also for the negative positions of a host's pre-roll. */
    void processNextPhase (double ppq, int numSamples) noexcept;

    double getPhase() const noexcept { return oscillator.getCurrentPhase(); }

private:
    double sampleRate = 0.0;
    TempoSyncUtility::Type type = TempoSyncUtility::Type::Free;
    TempoSyncUtility::Length lengthIndex = 6;
    float rateHz = 0.25f;
    PhaseOscillator oscillator;
};
