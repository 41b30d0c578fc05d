/*
 * Builds a parameter from a record with makeParameter and moves it into addExternalParameter,
 * which registers it and passes ownership to JUCE, so one createAll call fills the processor from
 * a director.
 */
#pragma once

namespace kra
{
/** Creates host-visible parameters on a processor. */
class ParameterCreationHandler final : public IParameterCreationHandler
{
public:
    explicit ParameterCreationHandler (PluginProcessor& processorToUse) : processor (processorToUse) {}

    void createParameter (const FloatParameterOptions& o) override { processor.addExternalParameter (makeParameter (o)); }
    void createParameter (const IntParameterOptions& o) override { processor.addExternalParameter (makeParameter (o)); }
    void createParameter (const BoolParameterOptions& o) override { processor.addExternalParameter (makeParameter (o)); }
    void createParameter (const ChoiceParameterOptions& o) override { processor.addExternalParameter (makeParameter (o)); }

private:
    // Held by reference, so the processor must outlive this handler.
    PluginProcessor& processor;
};

} // namespace kra
