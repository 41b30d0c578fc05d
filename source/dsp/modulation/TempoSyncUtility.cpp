/*
 * Converts a normalised parameter into a rate in Hz or a note-length index, and an index into
 * quarter notes or text. A synced length goes from parameter to index, through AdjustLength, to
 * NoteLengthInPpqs.
 */
#include "dsp/modulation/TempoSyncUtility.h"

// The skew of log10(2) raises p to the power 1 / 0.301, so 0.5 becomes 0.1 of the 5 Hz span.
const juce::NormalisableRange<float> TempoSyncUtility::HzRange { 0.0f, 5.0f, 0.0f, std::log10 (2.0f) };

double TempoSyncUtility::PpqPerSample (double bpm, double sampleRate) noexcept
{
    return bpm / (sampleRate * 60.0);
}

// The product is truncated: 0.5 gives 4.5 and so index 4, and index 9 needs a p of 1.
TempoSyncUtility::Length TempoSyncUtility::ParameterToSyncLength (float p) noexcept
{
    // Limited first: a negative value must not reach the unsigned conversion.
    return static_cast<Length> (juce::jlimit (0.0f, 1.0f, p) * 9.0f);
}

float TempoSyncUtility::ParameterToHz (float p) noexcept
{
    // Limited as the conversion would, which asserts outside 0..1.
    return HzRange.convertFrom0to1 (juce::jlimit (0.0f, 1.0f, p));
}

TempoSyncUtility::Length TempoSyncUtility::AdjustLength (Length length, Type type) noexcept
{
    switch (type)
    {
        // The lowest bit tells triplet from straight: 7 (1/6) becomes 6 (1/4) here, and 6 becomes
        // 7 below.
        case Type::Standard: return length & ~Length { 1 };
        case Type::Triplet:  return length | Length { 1 };
        case Type::Free:     break;
    }

    return length;
}

double TempoSyncUtility::NoteLengthInPpqs (Length length) noexcept
{
    jassert (length < NumLengths);
    return NoteLengthToPpqLength[std::min (length, NumLengths - 1)].ppqLength;
}

juce::String TempoSyncUtility::LengthToString (Length length)
{
    static constexpr std::array<const char*, NumLengths> texts {
        "2/1", "4/3", "1/1", "2/3", "1/2", "1/3", "1/4", "1/6", "1/8", "1/12"
    };

    if (length >= NumLengths)
        return "ERROR";

    return texts[length];
}
