/*
 * Wraps makeParameter for each kind of options and passes the result straight to
 * PluginProcessor::addInternalParameter, so the handler keeps no parameter itself.
 */
#pragma once

namespace kra
{
/** Creates parameters hidden from the host but saved with the state. */
class PrivateParameterCreationHandler final : public IParameterCreationHandler
{
public:
    explicit PrivateParameterCreationHandler (PluginProcessor& processorToUse) : processor (processorToUse) {}

    void createParameter (const FloatParameterOptions& o) override { processor.addInternalParameter (makeParameter (o)); }
    void createParameter (const IntParameterOptions& o) override { processor.addInternalParameter (makeParameter (o)); }
    void createParameter (const BoolParameterOptions& o) override { processor.addInternalParameter (makeParameter (o)); }
    void createParameter (const ChoiceParameterOptions& o) override { processor.addInternalParameter (makeParameter (o)); }

private:
    // Borrowed, so the processor must outlive this handler; calls belong in the processor's
    // construction, while its registry may still grow.
    PluginProcessor& processor;
};

} // namespace kra
