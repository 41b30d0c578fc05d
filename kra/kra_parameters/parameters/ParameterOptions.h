#pragma once

namespace kra
{
/** Option records: the description of a parameter, collected by a
    ParameterDirector while the processor is built and turned into a
    parameter by an IParameterCreationHandler afterwards. */
struct FloatParameterOptions
{
    juce::Identifier identifier;
    juce::NormalisableRange<float> range;
    float defaultValue = 0.0f; // real units
    juce::String name;
    juce::String label;
    juce::String shortName;
    ValueToTextFunction valueToText;
    TextToValueFunction textToValue;
    OnChangeFunction onChange;
    int versionHint = 1;
};

struct IntParameterOptions
{
    juce::Identifier identifier;
    int minimum = 0;
    int maximum = 1;
    int defaultValue = 0;
    juce::String name;
    juce::String label;
    juce::String shortName;
    ValueToTextFunction valueToText;
    TextToValueFunction textToValue;
    OnChangeFunction onChange;
    int versionHint = 1;
};

struct BoolParameterOptions
{
    juce::Identifier identifier;
    bool defaultValue = false;
    juce::String name;
    juce::String label;
    juce::String shortName;
    ValueToTextFunction valueToText;
    TextToValueFunction textToValue;
    OnChangeFunction onChange;
    int versionHint = 1;
};

struct ChoiceParameterOptions
{
    juce::Identifier identifier;
    juce::StringArray choices;
    int defaultIndex = 0;
    juce::String name;
    juce::String label;
    juce::String shortName;
    OnChangeFunction onChange;
    int versionHint = 1;
};

} // namespace kra
