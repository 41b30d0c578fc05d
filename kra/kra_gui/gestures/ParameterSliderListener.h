#pragma once

namespace kra
{
/** The mouse handling of a slider on one parameter: a left-button drag
    through a handler of type H (built on an open gesture), a middle-button
    press that resets to the default, and wheel steps of 0.05 (0.01 with
    ctrl) or of one interval on a stepped range.

    The component must outlive the listener. Message thread only.
*/
template <typename H>
class ParameterSliderListener : public DragArea
{
public:
    ParameterSliderListener (juce::Component* component,
                             juce::RangedAudioParameter* parameterToUse,
                             bool wheelEnabledToUse = true)
        : DragArea (component),
          handler (parameterToUse),
          parameter (parameterToUse),
          wheelEnabled (wheelEnabledToUse)
    {
    }

    ~ParameterSliderListener() override
    {
        // A drag still in progress closes its gesture on our handler, which
        // would otherwise be gone before the base drops the drag.
        releaseHandler();
    }

    void mouseDown (const juce::MouseEvent& e) override
    {
        // The reset works on a disabled slider too and never starts a drag.
        if (e.mods.isMiddleButtonDown())
        {
            handler.gestureBegin();
            handler.gestureSetDefault();
            handler.gestureEnd();
            return;
        }

        DragArea::mouseDown (e);
    }

    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override
    {
        if (! wheelEnabled)
            return;

        auto step = wheel.deltaY < 0.0f ? -0.05f : 0.05f;

        if (e.mods.isCtrlDown())
            step /= 5.0f;

        handler.gestureBegin();

        // A stepped range moves by one interval, whatever the wheel's speed.
        const auto range = handler.gestureGetRange();

        if (range.interval > 0.0f)
        {
            const auto oneInterval = 1.0f / ((range.end - range.start) / range.interval);
            step = step > 0.0f ? oneInterval : -oneInterval;
        }

        handler.gestureSetValue (juce::jlimit (0.0f, 1.0f, handler.gestureGetValue() + step));
        handler.gestureEnd();
    }

    std::unique_ptr<IDragHandler> createDragHandler (const juce::MouseEvent& e) override
    {
        if (! e.mods.isLeftButtonDown())
            return {};

        handler.gestureBegin();
        auto drag = std::make_unique<H> (handler);

        // The pointer must not stop at the screen edge mid-drag.
        e.source.enableUnboundedMouseMovement (true);
        return drag;
    }

private:
    ParameterHandler handler;
    juce::RangedAudioParameter* parameter = nullptr;
    bool wheelEnabled = true;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParameterSliderListener)
};

} // namespace kra
