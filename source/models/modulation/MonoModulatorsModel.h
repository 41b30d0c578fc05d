#pragma once

#include "dsp/IMonoModulatorValuesAccess.h"
#include "parameters/ParameterId.h"

#include <kra_gui/kra_gui.h>

namespace nrl
{
class IModelAccess;

/** The live values of the ten mono modulators (macros, then LFOs), polled
    from the processor every 16 ms into the properties "0" to "9" of a
    "NimbrelMonoModulatorsModel" tree. Message thread only. */
class MonoModulatorsModel : public juce::Timer
{
public:
    inline static const juce::Identifier Type { "NimbrelMonoModulatorsModel" };

    /** Combines the modulators' live values with one parameter's ten mono
        modulation amounts. A modulator whose value has not changed since
        construction counts as 0 until it does. */
    class Listener : public juce::ValueTree::Listener
    {
    public:
        /** id: the modulated parameter, without assignment. */
        Listener (IModelAccess& data, ParameterId id);
        ~Listener() override;

        void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;

        MonoModulators::ValueTable values {};
        /** The amounts mapped from 0..1 to -1..+1; 0 means no modulation. */
        MonoModulators::ValueTable depths {};
        /** values[k] * depths[k]. */
        MonoModulators::ValueTable contributions {};
        /** Called after every recomputation. */
        std::function<void()> onChange;

    private:
        void recompute();

        juce::ValueTree monoTree;
        kra::ValueTreeCallbacks parameterCallbacks;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Listener)
    };

    explicit MonoModulatorsModel (IMonoModulatorValuesAccess& access);
    ~MonoModulatorsModel() override;

    void timerCallback() override;

    juce::ValueTree getTree() const { return tree; }

    /** The property naming mono modulator k: its index as decimal text. */
    static const juce::Identifier& propertyFor (std::size_t index);

private:
    juce::ValueTree tree { Type };
    IMonoModulatorValuesAccess& access;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MonoModulatorsModel)
};

} // namespace nrl
