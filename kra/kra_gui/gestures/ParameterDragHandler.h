#pragma once

namespace kra
{
/** A drag that changes a parameter. Whoever creates one opens a gesture on
    it first; the handler's destruction closes that gesture, so the gesture
    spans exactly the handler's life. The gesture must outlive the handler. */
class ParameterDragHandler : public IDragHandler
{
public:
    explicit ParameterDragHandler (IParameterGesture& gesture);
    ~ParameterDragHandler() override;

protected:
    IParameterGesture& gesture;

private:
    JUCE_DECLARE_NON_COPYABLE (ParameterDragHandler)
};

} // namespace kra
