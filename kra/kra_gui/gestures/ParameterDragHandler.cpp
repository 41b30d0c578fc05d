namespace kra
{
ParameterDragHandler::ParameterDragHandler (IParameterGesture& gestureToUse)
    : gesture (gestureToUse)
{
}

ParameterDragHandler::~ParameterDragHandler()
{
    gesture.gestureEnd();
}

} // namespace kra
