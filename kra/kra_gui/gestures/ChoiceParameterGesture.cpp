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
    gesture.gestureSetRangedValue ((float) (int) x);
}

} // namespace kra
