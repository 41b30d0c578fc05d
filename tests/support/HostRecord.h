#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <algorithm>
#include <string>
#include <vector>

namespace nrltest
{
/** What the host hears from one parameter while this lives, in order:
    "begin", "end" and "value x" (x as juce::String formats a float). */
class HostRecord : private juce::AudioProcessorParameter::Listener
{
public:
    explicit HostRecord (juce::RangedAudioParameter* parameterToWatch) : parameter (parameterToWatch) { parameter->addListener (this); }
    ~HostRecord() override { parameter->removeListener (this); }

    int countOf (const std::string& what) const { return (int) std::count (events.begin(), events.end(), what); }

    std::vector<std::string> events;

private:
    void parameterValueChanged (int, float v) override { events.push_back ("value " + juce::String (v).toStdString()); }
    void parameterGestureChanged (int, bool starting) override { events.push_back (starting ? "begin" : "end"); }

    juce::RangedAudioParameter* parameter;
};

} // namespace nrltest
