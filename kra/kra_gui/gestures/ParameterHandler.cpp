namespace kra
{
ParameterHandler::ParameterHandler (juce::RangedAudioParameter* parameterToUse)
    : parameter (parameterToUse)
{
}

ParameterHandler::~ParameterHandler() = default;

void ParameterHandler::gestureBegin()
{
    if (depth == 0 && parameter != nullptr)
        parameter->beginChangeGesture();

    ++depth;
}

void ParameterHandler::gestureEnd()
{
    --depth;

    if (depth == 0 && parameter != nullptr)
        parameter->endChangeGesture();
}

juce::NormalisableRange<float> ParameterHandler::gestureGetRange() const
{
    if (parameter == nullptr)
        return { 0.0f, 1.0f, 0.0f, 1.0f, false };

    return parameter->getNormalisableRange();
}

void ParameterHandler::gestureSetValue (float normalisedValue)
{
    if (parameter != nullptr)
        write (normalisedValue);
}

void ParameterHandler::gestureSetRangedValue (float rangedValue)
{
    if (parameter == nullptr)
        return;

    // Limited to the range first: a step past either end comes here, and
    // JUCE's conversion, which would clamp the result, asserts on it.
    const auto range = gestureGetRange();
    write (range.convertTo0to1 (range.getRange().clipValue (rangedValue)));
}

float ParameterHandler::gestureGetValue() const
{
    if (parameter == nullptr)
        return 0.0f;

    // Whatever set the value, a change made from here must start from a
    // number, or every drag and wheel step would pass the NaN on.
    const auto value = parameter->getValue();

    if (std::isfinite (value))
        return value;

    const auto fallback = parameter->getDefaultValue();
    return std::isfinite (fallback) ? fallback : 0.0f;
}

float ParameterHandler::gestureGetRangedValue() const
{
    return gestureGetRange().convertFrom0to1 (gestureGetValue());
}

void ParameterHandler::gestureSetDefault()
{
    if (parameter != nullptr)
        write (parameter->getDefaultValue());
}

void ParameterHandler::write (float normalisedValue)
{
    parameter->setValue (normalisedValue);
    parameter->sendValueChangedMessageToListeners (normalisedValue);
}

} // namespace kra
