/*
 * Lets the GUI tests run without a window or a host. Mouse events and wheel moves are built as
 * plain values that a test passes straight to a listener's methods. Repaints are counted by a
 * cached image hung on the component under test, and a parameter is placed on a dummy processor
 * and listened to, so gestures and values end up as strings in the order they arrived.
 */
#pragma once

#include <gtest/gtest.h>
#include <kra_gui/kra_gui.h>
#include <kra_processor/kra_processor.h>

#include <string>
#include <vector>

// Helpers for driving the GUI helpers without a window: mouse events are
// built here and handed to the listeners directly, repaints are counted
// through a cached image, and parameters report what the host would see.
namespace kra_gui_test
{
// The position is relative to eventComponent, which is also the originator. It doubles as the
// mouse-down position, at the same time, so the event looks like a single click without a drag.
inline juce::MouseEvent makeMouseEvent (juce::Component& eventComponent,
                                        juce::Point<float> position,
                                        juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
{
    const auto now = juce::Time::getCurrentTime();
    return { juce::Desktop::getInstance().getMainMouseSource(),
             position,
             mods,
             juce::MouseInputSource::defaultPressure,
             juce::MouseInputSource::defaultOrientation,
             juce::MouseInputSource::defaultRotation,
             juce::MouseInputSource::defaultTiltX,
             juce::MouseInputSource::defaultTiltY,
             &eventComponent,
             &eventComponent,
             now,
             position,
             now,
             1,
             false };
}

inline juce::MouseWheelDetails makeWheel (float deltaY)
{
    juce::MouseWheelDetails wheel {};
    wheel.deltaY = deltaY;
    return wheel;
}

inline const juce::ModifierKeys left { juce::ModifierKeys::leftButtonModifier };
inline const juce::ModifierKeys right { juce::ModifierKeys::rightButtonModifier };
inline const juce::ModifierKeys middle { juce::ModifierKeys::middleButtonModifier };
inline const juce::ModifierKeys leftCtrl { juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::ctrlModifier };

/** Counts every repaint request of a visible component. */
class RepaintCounter : public juce::CachedComponentImage
{
public:
    explicit RepaintCounter (int& countToUse) : count (countToUse) {}

    void paint (juce::Graphics&) override {}
    // Returning false tells JUCE that the peer needs no repaint, so the request ends here once it
    // has been counted.
    bool invalidateAll() override { ++count; return false; }
    bool invalidate (const juce::Rectangle<int>&) override { ++count; return false; }
    void releaseResources() override {}

private:
    int& count;
};

// JUCE drops repaint requests of a hidden component, so it is made visible first. Both that and
// installing the image can request repaints, which is why the count is zeroed last. The component
// owns the image; count must outlive it.
inline void countRepaints (juce::Component& component, int& count)
{
    component.setVisible (true);
    component.setCachedComponentImage (new RepaintCounter (count));
    count = 0;
}

/** A parameter on a processor, with a record of what reached the host:
    "begin", "end" and "value <normalised>" in order. */
class RecordedParameter : private juce::AudioProcessorParameter::Listener
{
public:
    explicit RecordedParameter (std::unique_ptr<kra::Parameter> parameterToAdd)
        : parameter (*parameterToAdd)
    {
        // The reference is bound in the initialiser list, before the pointer is moved away. The
        // processor is a member, so the parameter still exists when the destructor removes the
        // listener.
        processor.addExternalParameter (std::move (parameterToAdd));
        parameter.addListener (this);
    }

    // The default is given in units of the range, not normalised: 1 on a range of 0 to 4 is 0.25.
    static std::unique_ptr<kra::Parameter> continuous (juce::NormalisableRange<float> range = { 0.0f, 1.0f },
                                                       float defaultValue = 0.0f)
    {
        return std::make_unique<kra::Parameter> ("Param", "Param", "Param", "", range, defaultValue,
                                                 nullptr, nullptr, nullptr, 1);
    }

    static std::unique_ptr<kra::Parameter> choice (const juce::StringArray& choices, int defaultIndex = 0)
    {
        return std::make_unique<kra::ChoiceParameter> ("Choice", "Choice", "Choice", "", choices, defaultIndex,
                                                       nullptr, 1);
    }

    ~RecordedParameter() override { parameter.removeListener (this); }

    int countOf (const std::string& what) const
    {
        return (int) std::count (events.begin(), events.end(), what);
    }

    std::vector<std::string> events;
    std::vector<float> values;
    kra::Parameter& parameter;

private:
    void parameterValueChanged (int, float newValue) override
    {
        values.push_back (newValue);
        events.push_back ("value " + std::to_string (newValue));
    }

    void parameterGestureChanged (int, bool starting) override
    {
        events.push_back (starting ? "begin" : "end");
    }

    kra::DummyAudioProcessor processor;
};

} // namespace kra_gui_test
