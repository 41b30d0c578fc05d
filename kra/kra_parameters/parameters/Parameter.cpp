namespace kra
{
Parameter::Parameter (const juce::Identifier& identifierToUse,
                      const juce::String& name,
                      const juce::String& shortNameToUse,
                      const juce::String& label,
                      const juce::NormalisableRange<float>& rangeToUse,
                      float defaultRealValue,
                      ValueToTextFunction valueToText,
                      TextToValueFunction textToValue,
                      OnChangeFunction onChange,
                      int versionHint)
    : juce::RangedAudioParameter (juce::ParameterID { identifierToUse.toString(), versionHint },
                                  // Hosts and validators refuse a parameter without a title.
                                  name.isNotEmpty() ? name : identifierToUse.toString(),
                                  juce::AudioProcessorParameterWithIDAttributes()
                                      .withLabel (label)
                                      .withCategory (juce::AudioProcessorParameter::genericParameter)
                                      .withAutomatable (true)
                                      .withMeta (false)
                                      .withInverted (false)),
      identifier (identifierToUse),
      shortName (shortNameToUse),
      range (rangeToUse),
      defaultValue (range.convertTo0to1 (defaultRealValue)),
      value (defaultValue),
      valueToTextFunction (std::move (valueToText)),
      textToValueFunction (std::move (textToValue)),
      onChangeFunction (std::move (onChange))
{
}

Parameter::~Parameter() = default;

float Parameter::getValue() const
{
    return value.load (std::memory_order_relaxed);
}

void Parameter::setValue (float newValue)
{
    // A host may pass NaN straight through; such a value must never reach
    // an on-change function, so the last finite one stays.
    if (! std::isfinite (newValue))
        return;

    value.store (newValue, std::memory_order_relaxed);

    // Released after the value, so a dispatch that sees the flag sees it too.
    if (changeWord != nullptr)
        changeWord->fetch_or (changeBit, std::memory_order_release);
}

void Parameter::setChangeFlag (const void* owner, std::atomic<std::uint64_t>* word, std::uint64_t bit) noexcept
{
    if (changeFlagOwner != nullptr && changeFlagOwner != owner)
        return;

    changeFlagOwner = owner;
    changeWord = word;
    changeBit = bit;
}

float Parameter::getDefaultValue() const
{
    return defaultValue;
}

juce::String Parameter::getText (float normalisedValue, int) const
{
    if (valueToTextFunction)
        return valueToTextFunction (*this, normalisedValue);

    return juce::String (normalisedValue, 1);
}

float Parameter::getValueForText (const juce::String& text) const
{
    if (textToValueFunction)
        return textToValueFunction (*this, text);

    return text.getFloatValue();
}

bool Parameter::dispatchIfChanged()
{
    const auto v = getValue();

    // NaN never compares equal, so such a value dispatches every block.
    if (v == lastDispatchedValue)
        return false;

    lastDispatchedValue = v;

    if (onChangeFunction)
        onChangeFunction (range.convertFrom0to1 (juce::jlimit (0.0f, 1.0f, v)));

    return true;
}

} // namespace kra
