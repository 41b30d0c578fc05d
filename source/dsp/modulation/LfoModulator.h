#pragma once

#include "dsp/modulation/LfoShape.h"
#include "dsp/modulation/TempoSync.h"

namespace nrl
{
/** One LFO: a phase from TempoSync shaped into an output within ±scale.
    Set up by its controller's on-change functions and applyModulators, all
    on the audio thread; never allocates or locks. */
class LfoModulator
{
public:
    void setEnabled (bool shouldBeEnabled) noexcept { enabled = shouldBeEnabled; }
    /** The depth, 0 to 1. */
    void setScale (float newScale) noexcept { scale = newScale; }
    void setShape (LfoShape newShape) noexcept { shape = newShape; }
    /** Starts from a random phase. */
    void setSyncType (TempoSyncUtility::Type type) noexcept { sync.setType (type); }
    /** Normalised 0 to 1: the free rate and the note-length index. */
    void setFrequency (float normalised) noexcept { sync.setFrequency (normalised); }
    void setSampleRate (double sampleRate) noexcept { sync.setSampleRate (sampleRate); }

    /** Advances over a section of numSamples starting at ppq (quarter notes). */
    void processNextValue (double ppq, int numSamples) noexcept { sync.processNextPhase (ppq, numSamples); }

    /** The output at the current phase; 0 while disabled. */
    float getValue() const noexcept;

    /** A shape at a phase in [0, 1], within -1 to 1; 0 for an unknown shape. */
    static float shapeValue (LfoShape shape, float phase) noexcept;

private:
    bool enabled = true;
    float scale = 1.0f;
    LfoShape shape = LfoShape::Sine;
    TempoSync sync;
};

} // namespace nrl
