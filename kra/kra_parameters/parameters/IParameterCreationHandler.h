#pragma once

namespace kra
{
/** Visitor that turns option records into parameters. */
class IParameterCreationHandler
{
public:
    virtual ~IParameterCreationHandler() = default;

    virtual void createParameter (const FloatParameterOptions&) = 0;
    virtual void createParameter (const IntParameterOptions&) = 0;
    virtual void createParameter (const BoolParameterOptions&) = 0;
    virtual void createParameter (const ChoiceParameterOptions&) = 0;

    /** Visits every float record, then every int, bool and choice record,
        each kind in the order it was added. */
    void createAll (const ParameterDirector& director);

    /** Builds the parameter a record describes. */
    static std::unique_ptr<Parameter> makeParameter (const FloatParameterOptions&);
    static std::unique_ptr<Parameter> makeParameter (const IntParameterOptions&);
    static std::unique_ptr<Parameter> makeParameter (const BoolParameterOptions&);
    static std::unique_ptr<Parameter> makeParameter (const ChoiceParameterOptions&);
};

} // namespace kra
