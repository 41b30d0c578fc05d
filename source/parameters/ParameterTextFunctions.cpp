#include "ParameterTextFunctions.h"

#include "Frequency.h"

#include <charconv>
#include <optional>

namespace nrl
{
namespace
{
/** The nearest integer as text. A host may ask for the text of any float, so
    the value is kept within a range an integer holds before it is converted. */
juce::String roundedText (float value)
{
    if (std::isnan (value))
        value = 0.0f;

    constexpr auto limit = 1.0e15f;
    return juce::String ((juce::int64) std::round (juce::jlimit (-limit, limit, value)));
}

/** The magnitude in percent, then the sign or a space in front. */
juce::String signedPercentText (float percent)
{
    return (roundedText (std::abs (percent)).paddedLeft ('0', 3) + "%")
        .paddedLeft (percent < 0.0f ? '-' : ' ', 5);
}
/** The finite decimal number the text starts with, after any blanks and
    signs the texts above put in front: " 025%" reads 25, "-050%" reads -50. */
std::optional<float> leadingNumber (const juce::String& text)
{
    const auto utf8 = text.trimStart().toStdString();
    auto* begin = utf8.data();
    auto* const end = begin + utf8.size();
    auto negative = false;

    if (begin != end && (*begin == '-' || *begin == '+'))
        negative = *begin++ == '-';

    float number = 0.0f;
    const auto result = std::from_chars (begin, end, number, std::chars_format::fixed);

    if (result.ec != std::errc() || ! std::isfinite (number))
        return std::nullopt;

    return negative ? -number : number;
}

float unitValue (float value)
{
    return juce::jlimit (0.0f, 1.0f, value);
}

/** The real value of a normalised one, which JUCE's conversion limits to
    0..1 and asserts on outside it; a value that is no number stays one. */
float realValue (const kra::Parameter& parameter, float normalisedValue)
{
    if (std::isnan (normalisedValue))
        return normalisedValue;

    return parameter.getNormalisableRange().convertFrom0to1 (unitValue (normalisedValue));
}

/** The normalised value of a real value the text gives, or the current
    value. A number beyond the range (40 voices) reads as its end. */
float fromRealValue (const kra::Parameter& parameter, std::optional<float> real)
{
    if (! real.has_value())
        return parameter.getValue();

    const auto& range = parameter.getNormalisableRange();
    return unitValue (range.convertTo0to1 (range.getRange().clipValue (*real)));
}
} // namespace

juce::String ParameterTextFunctions::Discrete (const kra::Parameter& parameter, float normalisedValue)
{
    return juce::String ((float) std::round (realValue (parameter, normalisedValue)));
}

juce::String ParameterTextFunctions::Percent (const kra::Parameter&, float normalisedValue)
{
    return roundedText (normalisedValue * 100.0f).paddedLeft ('0', 3) + "%";
}

juce::String ParameterTextFunctions::BigPercent (const kra::Parameter& parameter, float normalisedValue)
{
    const auto& range = parameter.getNormalisableRange();
    const auto percent = realValue (parameter, normalisedValue) * 100.0f;

    if (range.start < 0.0f)
        return signedPercentText (percent);

    return roundedText (std::abs (percent)).paddedLeft ('0', 3) + "%";
}

juce::String ParameterTextFunctions::Frequency (const kra::Parameter&, float normalisedValue)
{
    const auto hertz = nrl::Frequency::FrequencyFromParameterValue (normalisedValue);

    if (hertz >= 1000.0f)
        return juce::String (hertz / 1000.0f, 1) + "k";

    return roundedText (hertz).paddedLeft ('0', 5) + "hz";
}

kra::ValueToTextFunction ParameterTextFunctions::percentWithRange (float minimum, float maximum)
{
    return [minimum, maximum] (const kra::Parameter&, float normalisedValue)
    {
        const auto x = minimum + juce::jlimit (0.0f, 1.0f, normalisedValue) * (maximum - minimum);
        return signedPercentText (x);
    };
}

float ParameterTextFunctions::DiscreteFromText (const kra::Parameter& parameter, const juce::String& text)
{
    return fromRealValue (parameter, leadingNumber (text));
}

float ParameterTextFunctions::PercentFromText (const kra::Parameter& parameter, const juce::String& text)
{
    const auto percent = leadingNumber (text);
    return percent.has_value() ? unitValue (*percent / 100.0f) : parameter.getValue();
}

float ParameterTextFunctions::BigPercentFromText (const kra::Parameter& parameter, const juce::String& text)
{
    const auto percent = leadingNumber (text);
    return fromRealValue (parameter, percent.has_value() ? std::optional (*percent / 100.0f) : std::nullopt);
}

float ParameterTextFunctions::FrequencyFromText (const kra::Parameter& parameter, const juce::String& text)
{
    const auto number = leadingNumber (text);

    if (! number.has_value())
        return parameter.getValue();

    const auto kilohertz = text.trimEnd().endsWithIgnoreCase ("k") || text.containsIgnoreCase ("khz");
    const auto hertz = kilohertz ? *number * 1000.0f : *number;

    // The inverse of 20 + 19980^sqrt(v). Every v above 0 shows 21 Hz or more,
    // so texts below 20.5 Hz read as 0 and those up to 21 Hz as the smallest v
    // above it.
    if (hertz < 20.5f)
        return 0.0f;

    if (hertz <= 21.0f)
        return std::numeric_limits<float>::min();

    const auto root = std::log (hertz - 20.0f) / std::log (19980.0f);
    return unitValue (root * root);
}

kra::TextToValueFunction ParameterTextFunctions::percentWithRangeFromText (float minimum, float maximum)
{
    return [minimum, maximum] (const kra::Parameter& parameter, const juce::String& text)
    {
        const auto percent = leadingNumber (text);
        return percent.has_value() ? unitValue ((*percent - minimum) / (maximum - minimum)) : parameter.getValue();
    };
}

} // namespace nrl
