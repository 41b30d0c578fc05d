namespace kra
{
ChoiceParameterGesture::ChoiceParameterGesture (IParameterGesture& gestureToUse)
    : gesture (gestureToUse)
{
}

void ChoiceParameterGesture::affectChoice (int steps, bool)
{
    const auto range = gesture.gestureGetRange();
    const auto x = range.snapToLegalValue (gesture.gestureGetRangedValue() + (float) steps);

    // Converting a NaN to an integer is undefined; such a step writes nothing.
    if (! std::isfinite (x))
        return;

    gesture.gestureSetRangedValue (std::trunc (x));
}

} // namespace kra
