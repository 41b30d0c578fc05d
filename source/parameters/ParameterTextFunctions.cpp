#include "ParameterTextFunctions.h"

#include "Frequency.h"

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
} // namespace

juce::String ParameterTextFunctions::Discrete (const kra::Parameter& parameter, float normalisedValue)
{
    const auto real = parameter.getNormalisableRange().convertFrom0to1 (normalisedValue);
    return juce::String ((float) std::round (real));
}

juce::String ParameterTextFunctions::Percent (const kra::Parameter&, float normalisedValue)
{
    return roundedText (normalisedValue * 100.0f).paddedLeft ('0', 3) + "%";
}

juce::String ParameterTextFunctions::BigPercent (const kra::Parameter& parameter, float normalisedValue)
{
    const auto& range = parameter.getNormalisableRange();
    const auto percent = range.convertFrom0to1 (normalisedValue) * 100.0f;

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

} // namespace nrl
