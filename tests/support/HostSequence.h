#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace nrltest
{
/** What the host hears from a set of parameters while this lives, in one
    sequence: "begin id", "id = x" and "end id" (x as juce::String formats a
    float). Unlike HostRecord it shows the order across parameters, the
    hidden modulation amounts included, which no processor listener hears. */
class HostSequence
{
public:
    explicit HostSequence (const std::vector<juce::RangedAudioParameter*>& parameters)
    {
        for (auto* parameter : parameters)
            ears.push_back (std::make_unique<Ear> (*parameter, events));
    }

    /** The sequence of writing each parameter once, in order, in a gesture
        of its own. */
    static std::vector<std::string> gestures (const std::vector<std::pair<juce::String, float>>& writes)
    {
        std::vector<std::string> expected;

        for (const auto& [id, value] : writes)
        {
            expected.push_back ("begin " + id.toStdString());
            expected.push_back ((id + " = " + juce::String (value)).toStdString());
            expected.push_back ("end " + id.toStdString());
        }

        return expected;
    }

    std::vector<std::string> events;

private:
    class Ear : private juce::AudioProcessorParameter::Listener
    {
    public:
        Ear (juce::RangedAudioParameter& parameterToWatch, std::vector<std::string>& sequence)
            : parameter (parameterToWatch), id (parameterToWatch.getParameterID().toStdString()), events (sequence)
        {
            parameter.addListener (this);
        }

        ~Ear() override { parameter.removeListener (this); }

    private:
        void parameterValueChanged (int, float v) override { events.push_back (id + " = " + juce::String (v).toStdString()); }
        void parameterGestureChanged (int, bool starting) override { events.push_back ((starting ? "begin " : "end ") + id); }

        juce::RangedAudioParameter& parameter;
        const std::string id;
        std::vector<std::string>& events;
    };

    std::vector<std::unique_ptr<Ear>> ears;
};

} // namespace nrltest
