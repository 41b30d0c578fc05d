#include "dsp/modulation/TempoSync.h"

void TempoSync::setType (TempoSyncUtility::Type newType) noexcept
{
    type = newType;
    oscillator.reset();
}

void TempoSync::setFrequency (float p) noexcept
{
    rateHz = TempoSyncUtility::ParameterToHz (p);
    lengthIndex = TempoSyncUtility::ParameterToSyncLength (p);
}

void TempoSync::processNextPhase (double ppq, int numSamples) noexcept
{
    if (type == TempoSyncUtility::Type::Standard || type == TempoSyncUtility::Type::Triplet)
    {
        const auto length = TempoSyncUtility::NoteLengthInPpqs (TempoSyncUtility::AdjustLength (lengthIndex, type));
        auto phase = std::fmod (ppq, length) / length;

        // fmod keeps the sign of a pre-roll position; one cycle later is the
        // same point of the note. A result that rounds up to 1 wraps to 0.
        if (phase < 0.0)
            phase += 1.0;

        oscillator.setNewPhase (phase);
        return;
    }

    if (rateHz == 0.0f)
    {
        oscillator.setNewPhase (0.0);
        return;
    }

    // Before the first prepare there is no sample rate and no time passes.
    if (sampleRate > 0.0)
        oscillator.addToPhase ((double) rateHz * ((double) numSamples / sampleRate));
}
