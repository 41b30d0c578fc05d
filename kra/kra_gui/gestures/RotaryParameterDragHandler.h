#pragma once

namespace kra
{
/** The knobs' drag: a drag across the component's larger side, at least
    250 pixels, sweeps the whole range; ctrl makes it five times finer. */
template <DragDirection direction>
class RotaryParameterDragHandler : public ParameterDragHandler
{
public:
    static_assert (direction == DragDirection::RightOrUp, "only right-or-up drags are defined");

    explicit RotaryParameterDragHandler (IParameterGesture& gestureToUse)
        : ParameterDragHandler (gestureToUse)
    {
    }

    void dragEvent (const juce::MouseEvent& e, juce::Point<float> delta) override
    {
        auto size = 250;

        if (e.eventComponent != nullptr)
            size = std::max ({ size, e.eventComponent->getWidth(), e.eventComponent->getHeight() });

        auto sizeInPixels = (float) size;

        if (e.mods.isCtrlDown())
            sizeInPixels *= 5.0f;

        // Screen y grows downwards, so an upward drag has a negative delta.
        const auto value = gesture.gestureGetValue() + (delta.x - delta.y) / sizeInPixels;

        if (std::isfinite (value))
            gesture.gestureSetValue (juce::jlimit (0.0f, 1.0f, value));
    }
};

} // namespace kra
