/*
 * Walks a director's records kind by kind and passes each to the createParameter overload for its
 * type, which a subclass implements. The static makeParameter overloads give that subclass a
 * finished object, owned by the caller. Records are read as const and their functions copied, so a
 * director can be visited again.
 */
namespace kra
{
// An int record added before a float record is still created after it.
void IParameterCreationHandler::createAll (const ParameterDirector& director)
{
    for (const auto& options : director.floatParameters)
        createParameter (options);
    for (const auto& options : director.intParameters)
        createParameter (options);
    for (const auto& options : director.boolParameters)
        createParameter (options);
    for (const auto& options : director.choiceParameters)
        createParameter (options);
}

std::unique_ptr<Parameter> IParameterCreationHandler::makeParameter (const FloatParameterOptions& o)
{
    return std::make_unique<Parameter> (o.identifier, o.name, o.shortName, o.label, o.range, o.defaultValue,
                                        o.valueToText, o.textToValue, o.onChange, o.versionHint);
}

std::unique_ptr<Parameter> IParameterCreationHandler::makeParameter (const IntParameterOptions& o)
{
    // Interval 0: the host sees a continuous parameter, and the on-change
    // function may receive values between the integers.
    const juce::NormalisableRange<float> range ((float) o.minimum, (float) o.maximum, 0.0f, 1.0f);
    // The default goes in as a real value and Parameter normalises it: with minimum 0, maximum 4
    // and default 1 it stores 0.25.
    return std::make_unique<Parameter> (o.identifier, o.name, o.shortName, o.label, range, (float) o.defaultValue,
                                        o.valueToText, o.textToValue, o.onChange, o.versionHint);
}

std::unique_ptr<Parameter> IParameterCreationHandler::makeParameter (const BoolParameterOptions& o)
{
    return std::make_unique<BoolParameter> (o.identifier, o.name, o.shortName, o.label, o.defaultValue,
                                            o.valueToText, o.textToValue, o.onChange, o.versionHint);
}

// No text functions are passed, as ChoiceParameter takes its texts from the choices.
std::unique_ptr<Parameter> IParameterCreationHandler::makeParameter (const ChoiceParameterOptions& o)
{
    return std::make_unique<ChoiceParameter> (o.identifier, o.name, o.shortName, o.label, o.choices,
                                              o.defaultIndex, o.onChange, o.versionHint);
}

} // namespace kra
