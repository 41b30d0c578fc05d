#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <cstdint>

/** Tempo-sync definitions shared by the LFOs, the block splitter and the
    editor's rate label: the sync types, the ten note lengths and the free
    running rate range. Positions and lengths are in quarter notes (ppq). */
struct TempoSyncUtility
{
    enum class Type : std::int64_t
    {
        Free,
        Standard,
        Triplet
    };

    /** Note-length index 0 to 9: even indices are straight note values, odd
        ones the triplet value of the straight note before them. */
    using Length = std::uint64_t;

    static constexpr Length NumLengths = 10;

    struct NoteLength
    {
        Length index;
        double ppqLength;
    };

    static constexpr std::array<NoteLength, NumLengths> NoteLengthToPpqLength { {
        { 0, 8.0 },
        { 1, 16.0 / 3.0 },
        { 2, 4.0 },
        { 3, 8.0 / 3.0 },
        { 4, 2.0 },
        { 5, 4.0 / 3.0 },
        { 6, 1.0 },
        { 7, 2.0 / 3.0 },
        { 8, 0.5 },
        { 9, 1.0 / 3.0 },
    } };

    /** 0 to 5 Hz; a normalised 0.5 gives 0.5 Hz. */
    static const juce::NormalisableRange<float> HzRange;

    static double PpqPerSample (double bpm, double sampleRate) noexcept;
    /** p from 0 to 1 gives index 0 to 9; p outside is limited to that range. */
    static Length ParameterToSyncLength (float p) noexcept;
    static float ParameterToHz (float p) noexcept;
    /** Standard picks the straight value, Triplet the triplet value of the
        same note; Free leaves the index as it is. */
    static Length AdjustLength (Length length, Type type) noexcept;
    /** An index beyond the table reads its last entry. */
    static double NoteLengthInPpqs (Length length) noexcept;
    /** "1/4" and so on; "ERROR" for an index beyond the table. */
    static juce::String LengthToString (Length length);
};
