/*
 * Checks the functions that turn a normalised parameter value into display text, and the frequency
 * mapping one of them relies on. A table drives one parameterised test: each row builds a
 * parameter with its own range, calls its function and compares the text. Separate tests check the
 * frequency curve itself and feed the functions values far outside 0 to 1.
 */
#include <gtest/gtest.h>

#include "parameters/Frequency.h"
#include "parameters/ParameterTextFunctions.h"

#include <cmath>

namespace
{
using nrl::ParameterTextFunctions;

// Interval 0 and skew 1 make the range linear without snapping, so a normalised value v stands for
// start + v * (end - start).
std::unique_ptr<kra::Parameter> makeParameter (float start, float end)
{
    return std::make_unique<kra::Parameter> (juce::Identifier ("P"), "P", "", "",
                                             juce::NormalisableRange<float> (start, end, 0.0f, 1.0f),
                                             start, nullptr, nullptr, nullptr, 1);
}

/** The normalised value whose cut-off is the given frequency. */
float valueForFrequency (float hertz)
{
    // Inverts 20 + 19980 ^ sqrt (value). For 440 Hz the root is log 420 / log 19980, about 0.61,
    // and the value about 0.372. The frequency must be at least 21 Hz: below that the root is
    // negative and squaring would lose its sign.
    const auto root = std::log (hertz - 20.0f) / std::log (19980.0f);
    return root * root;
}

// The label becomes part of the test name, so it must be unique and made of letters and digits.
// The range belongs to the parameter handed to the function, while the value passed is normalised.
struct TextCase
{
    const char* label;
    kra::ValueToTextFunction function;
    float rangeStart;
    float rangeEnd;
    float normalisedValue;
    const char* text;
};

class TextFunctionsTest : public ::testing::TestWithParam<TextCase>
{
};

TEST_P (TextFunctionsTest, WritesTheExpectedText)
{
    const auto& c = GetParam();
    const auto parameter = makeParameter (c.rangeStart, c.rangeEnd);

    EXPECT_EQ (c.function (*parameter, c.normalisedValue), juce::String (c.text));
}

// Maps 0 to 1 onto -100 to 100, so 0.75 gives -100 + 0.75 * 200 = 50. It is shared by the table
// and by the host value test at the end.
const auto withRange = ParameterTextFunctions::percentWithRange (-100.0f, 100.0f);

// Discrete rounds the value in the range: 1 + 0.2 * 15 = 4, and 7.5 becomes 8. Percent ignores the
// range, BigPercent converts through it: 0.625 on -1 to 1 is 0.25, shown as 025% with a leading
// space in place of the sign. A unipolar range gets no such space. The sign is settled before
// rounding, so -0.25 percent shows as -000%. Frequency picks its unit before rounding too, hence
// 01000hz for 999.6 Hz but 1.5k for 1500 Hz.
INSTANTIATE_TEST_SUITE_P (
    TextFunctions,
    TextFunctionsTest,
    ::testing::Values (
        TextCase { "DiscreteLowest", &ParameterTextFunctions::Discrete, 1.0f, 16.0f, 0.0f, "1" },
        TextCase { "DiscreteStarterVoices", &ParameterTextFunctions::Discrete, 1.0f, 16.0f, 0.2f, "4" },
        TextCase { "DiscreteHalfRoundsUp", &ParameterTextFunctions::Discrete, 1.0f, 16.0f, 6.5f / 15.0f, "8" },
        TextCase { "DiscreteHighest", &ParameterTextFunctions::Discrete, 1.0f, 16.0f, 1.0f, "16" },

        TextCase { "PercentZero", &ParameterTextFunctions::Percent, -1.0f, 1.0f, 0.0f, "000%" },
        TextCase { "PercentHalfIgnoresRange", &ParameterTextFunctions::Percent, -1.0f, 1.0f, 0.5f, "050%" },
        TextCase { "PercentFull", &ParameterTextFunctions::Percent, 0.0f, 1.0f, 1.0f, "100%" },
        TextCase { "PercentHalfAwayFromZero", &ParameterTextFunctions::Percent, 0.0f, 1.0f, 0.125f, "013%" },
        TextCase { "PercentHalfAwayFromZeroOdd", &ParameterTextFunctions::Percent, 0.0f, 1.0f, 0.375f, "038%" },

        TextCase { "BigPercentNegative", &ParameterTextFunctions::BigPercent, -1.0f, 1.0f, 0.25f, "-050%" },
        TextCase { "BigPercentPositiveGetsSpace", &ParameterTextFunctions::BigPercent, -1.0f, 1.0f, 0.625f, " 025%" },
        TextCase { "BigPercentZero", &ParameterTextFunctions::BigPercent, -1.0f, 1.0f, 0.5f, " 000%" },
        TextCase { "BigPercentLowest", &ParameterTextFunctions::BigPercent, -1.0f, 1.0f, 0.0f, "-100%" },
        TextCase { "BigPercentHighest", &ParameterTextFunctions::BigPercent, -1.0f, 1.0f, 1.0f, " 100%" },
        TextCase { "BigPercentNegativeHalf", &ParameterTextFunctions::BigPercent, -1.0f, 1.0f, 0.4375f, "-013%" },
        TextCase { "BigPercentNegativeRoundsToZero", &ParameterTextFunctions::BigPercent, -1.0f, 1.0f, 0.49875f, "-000%" },
        TextCase { "BigPercentUnipolarRange", &ParameterTextFunctions::BigPercent, 0.0f, 1.0f, 0.25f, "025%" },

        TextCase { "FrequencyLowest", &ParameterTextFunctions::Frequency, 0.0f, 1.0f, 0.0f, "00020hz" },
        TextCase { "FrequencyJustAboveZero", &ParameterTextFunctions::Frequency, 0.0f, 1.0f, 1.0e-6f, "00021hz" },
        TextCase { "Frequency440", &ParameterTextFunctions::Frequency, 0.0f, 1.0f, valueForFrequency (440.0f), "00440hz" },
        TextCase { "FrequencyRoundsUpBelowKilo", &ParameterTextFunctions::Frequency, 0.0f, 1.0f, valueForFrequency (999.6f), "01000hz" },
        TextCase { "FrequencyKilo", &ParameterTextFunctions::Frequency, 0.0f, 1.0f, valueForFrequency (1500.0f), "1.5k" },
        TextCase { "FrequencyHighest", &ParameterTextFunctions::Frequency, 0.0f, 1.0f, 1.0f, "20.0k" },

        TextCase { "WithRangeLowest", withRange, 0.0f, 1.0f, 0.0f, "-100%" },
        TextCase { "WithRangeCentre", withRange, 0.0f, 1.0f, 0.5f, " 000%" },
        TextCase { "WithRangeThreeQuarters", withRange, 0.0f, 1.0f, 0.75f, " 050%" },
        TextCase { "WithRangeHighest", withRange, 0.0f, 1.0f, 1.0f, " 100%" },
        TextCase { "WithRangeNegativeHalf", withRange, 0.0f, 1.0f, 0.4375f, "-013%" },
        TextCase { "WithRangeMinusZero", withRange, 0.0f, 1.0f, 0.4985f, "-000%" },
        TextCase { "WithRangeLimitsBelow", withRange, 0.0f, 1.0f, -3.0f, "-100%" },
        TextCase { "WithRangeLimitsAbove", withRange, 0.0f, 1.0f, 7.0f, " 100%" }),
    [] (const auto& info) { return std::string (info.param.label); });

TEST (TextFunctionsFrequency, TestValuesLandWhereTheCasesNeedThem)
{
    // Guards the table above: the 999.6 Hz case must stay below 1 kHz.
    const auto hertz = nrl::Frequency::FrequencyFromParameterValue (valueForFrequency (999.6f));
    // From 999.5 Hz on the text rounds to 1000, and below 1000 Hz it keeps the hz form. The case
    // needs both, and going through log and power in floats could shift the value.
    EXPECT_GE (hertz, 999.5f);
    EXPECT_LT (hertz, 1000.0f);
}

TEST (TextFunctionsFrequency, MapsTheUnitRangeOntoTheAudibleBand)
{
    // Zero maps to exactly 20 Hz, but the power term is already about 1 for the smallest value
    // above it, so 1.0e-8 lands near 21 Hz.
    const std::pair<float, float> cases[] = {
        { 0.0f, 20.0f },
        { 1.0f, 20000.0f },
        { 0.25f, 20.0f + std::pow (19980.0f, 0.5f) },
        { 1.0e-8f, 21.0f },
    };

    // The tolerance is a thousandth of the frequency, 0.02 Hz at the bottom and 20 Hz at the top.
    for (const auto& [value, hertz] : cases)
        EXPECT_NEAR (nrl::Frequency::FrequencyFromParameterValue (value), hertz, hertz * 1.0e-3f) << value;

    // Monotonic over the whole range, with the 1 Hz step just above 0.
    auto previous = nrl::Frequency::FrequencyFromParameterValue (0.0f);
    for (int i = 1; i <= 1000; ++i)
    {
        // Strictly greater at every step, so a flat stretch fails as well as a falling one.
        const auto f = nrl::Frequency::FrequencyFromParameterValue ((float) i / 1000.0f);
        EXPECT_GT (f, previous) << i;
        previous = f;
    }
}

TEST (TextFunctionsHostValues, NonFiniteAndHugeValuesGiveText)
{
    const auto parameter = makeParameter (-1.0f, 1.0f);
    const float values[] = { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity(), 1.0e30f, -1.0e30f };

    // Converting such floats directly to an integer is undefined in C++. Only the form of the text
    // is checked, since no particular number is expected for them.
    for (auto v : values)
    {
        EXPECT_TRUE (ParameterTextFunctions::Percent (*parameter, v).endsWith ("%")) << v;
        EXPECT_TRUE (ParameterTextFunctions::BigPercent (*parameter, v).endsWith ("%")) << v;
        EXPECT_TRUE (withRange (*parameter, v).endsWith ("%")) << v;
        EXPECT_FALSE (ParameterTextFunctions::Frequency (*parameter, v).isEmpty()) << v;
    }
}

} // namespace
