#pragma once

#include "parameters/ParameterDirector.h"

#include <map>

/** The parameters a director collected, built as the processor builds them,
    so a test reaches an engine object only through its on-change functions. */
class DirectorParameters
{
public:
    explicit DirectorParameters (const nrl::ParameterDirector& director)
    {
        for (const auto* d : { &director.publicDirector, &director.internalDirector })
        {
            addAll (d->floatParameters);
            addAll (d->intParameters);
            addAll (d->boolParameters);
            addAll (d->choiceParameters);
        }
    }

    kra::Parameter& operator[] (const juce::String& identifier) { return *parameters.at (identifier); }

    /** Sets the real value and dispatches it as the block start would. */
    void set (const juce::String& identifier, float realValue)
    {
        auto& parameter = (*this)[identifier];
        parameter.setValue (parameter.getNormalisableRange().convertTo0to1 (realValue));
        parameter.dispatchIfChanged();
    }

    /** Dispatches every parameter once, as the first block does. */
    void dispatchAll()
    {
        for (auto& [id, parameter] : parameters)
            parameter->dispatchIfChanged();
    }

private:
    template <typename Options>
    void addAll (const std::vector<Options>& records)
    {
        for (const auto& options : records)
            parameters[options.identifier.toString()] = kra::IParameterCreationHandler::makeParameter (options);
    }

    std::map<juce::String, std::unique_ptr<kra::Parameter>> parameters;
};
