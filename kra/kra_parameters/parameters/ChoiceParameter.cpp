namespace kra
{
ChoiceParameter::ChoiceParameter (const juce::Identifier& identifier,
                                  const juce::String& name,
                                  const juce::String& shortName,
                                  const juce::String& label,
                                  const juce::StringArray& choicesToUse,
                                  int defaultIndex,
                                  const OnChangeFunction& onChange,
                                  int versionHint)
    : Parameter (identifier,
                 name,
                 shortName,
                 label,
                 juce::NormalisableRange<float> (0.0f, (float) (choicesToUse.size() - 1), 1.0f, 1.0f),
                 (float) defaultIndex,
                 {},
                 {},
                 onChange,
                 versionHint),
      choices (choicesToUse)
{
}

ChoiceParameter::~ChoiceParameter() = default;

juce::String ChoiceParameter::getText (float normalisedValue, int maximumStringLength) const
{
    if (std::isnan (normalisedValue))
        return {};

    // Limited here as JUCE's conversion would, which asserts on a value
    // outside 0..1; a host may ask for the text of any float.
    const auto real = getNormalisableRange().convertFrom0to1 (juce::jlimit (0.0f, 1.0f, normalisedValue));

    if (! std::isfinite (real))
        return {};

    // std::round takes halves away from zero.
    const auto index = (int) std::round (real);

    if (index < 0 || index >= choices.size() || maximumStringLength <= 1)
        return {};

    return choices[index].substring (0, maximumStringLength - 1);
}

float ChoiceParameter::getValueForText (const juce::String& text) const
{
    const auto index = choices.indexOf (text);

    // An unknown text selects the first choice; JUCE's conversion would
    // clamp -1 there too, but asserts on the way.
    return index < 0 ? 0.0f : getNormalisableRange().convertTo0to1 ((float) index);
}

} // namespace kra
