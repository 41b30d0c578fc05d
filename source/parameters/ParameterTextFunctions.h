#pragma once

#include <kra_parameters/kra_parameters.h>

namespace nrl
{
/** Value-to-text functions shared by the parameters; each receives the
    normalised value. Rounding is to the nearest integer, halves away from
    zero; "padded to w" means fill characters in front up to w characters. */
struct ParameterTextFunctions
{
    /** The real value rounded to the nearest integer, without a decimal point. */
    static juce::String Discrete (const kra::Parameter& parameter, float normalisedValue);

    /** The normalised value in percent, padded to 3 with "0": "050%". The
        parameter's range is not used. */
    static juce::String Percent (const kra::Parameter& parameter, float normalisedValue);

    /** The real value's magnitude in percent, padded to 3 with "0"; on a range
        that starts below 0, then padded to 5 with "-" for a negative value and
        with a space otherwise: "-050%", " 025%". */
    static juce::String BigPercent (const kra::Parameter& parameter, float normalisedValue);

    /** The cut-off frequency of the value: "1.5k" from 1000 Hz up, below that
        whole hertz padded to 5 with "0": "00440hz". */
    static juce::String Frequency (const kra::Parameter& parameter, float normalisedValue);

    /** The value mapped onto minimum .. maximum as a signed percentage, always
        5 characters or more: "-100%", " 050%". */
    static kra::ValueToTextFunction percentWithRange (float minimum, float maximum);

    /** The readers of those texts, for what a host's parameter field sends:
        each takes its function's text (or a bare number) back to the
        normalised value, limited to 0 .. 1. A text that starts with no number
        gives the parameter's current value, so it changes nothing. */
    static float DiscreteFromText (const kra::Parameter& parameter, const juce::String& text);
    static float PercentFromText (const kra::Parameter& parameter, const juce::String& text);
    static float BigPercentFromText (const kra::Parameter& parameter, const juce::String& text);
    /** Hertz, or kilohertz with a "k" after the number: "00440hz", "1.5k". */
    static float FrequencyFromText (const kra::Parameter& parameter, const juce::String& text);
    static kra::TextToValueFunction percentWithRangeFromText (float minimum, float maximum);
};

} // namespace nrl
