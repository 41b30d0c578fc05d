#pragma once

#include "dsp/spaces/VectorSpaceProcessors.h"
#include "parameters/ParameterDirector.h"

#include <gtest/gtest.h>

#include <array>
#include <span>

namespace nrl::test
{
/** Calls the on-change function of the parameter defined under identifier,
    as the processor's block-start dispatch would. */
inline void dispatch (ParameterDirector& director, const juce::String& identifier, float value)
{
    for (auto* d : { &director.publicDirector, &director.internalDirector })
    {
        for (auto& options : d->floatParameters)
            if (options.identifier.toString() == identifier)
                return options.onChange (value);

        for (auto& options : d->choiceParameters)
            if (options.identifier.toString() == identifier)
                return options.onChange (value);
    }

    ADD_FAILURE() << "no parameter " << identifier;
}

/** One slot of one effect type: its parameter set, the channel instances
    the chain would hold for it, and three vector spaces. The first space's x
    spreads the voices evenly over -1 .. 1. */
template <typename Processor, std::size_t NumProcessors = 3>
struct EffectSlot
{
    EffectSlot()
    {
        auto x = spaces[0].transformed.getX();

        for (std::size_t v = 0; v < x.size(); ++v)
            x[v] = -1.0f + 2.0f * static_cast<float> (v) / 15.0f;
    }

    /** As the chain's prepare: the view, then every instance's rate. */
    void prepare (std::size_t viewSize, double sampleRate)
    {
        parameters.setProcessors (std::span (processors).first (viewSize));

        for (auto& processor : processors)
            processor.setSampleRate (sampleRate);
    }

    void set (const juce::String& identifier, float value) { dispatch (director, identifier, value); }

    void setVoices (std::size_t n) { spaces[0].voiceCount = n; }

    ParameterDirector director;
    typename Processor::Parameters parameters { 0, director };
    std::array<Processor, NumProcessors> processors;
    VectorSpaceProcessors spaces {};
};

} // namespace nrl::test
