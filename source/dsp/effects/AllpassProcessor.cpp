#include "AllpassProcessor.h"

#include "parameters/Frequency.h"
#include "parameters/ParameterTextFunctions.h"

namespace nrl
{
const juce::String AllpassProcessor::Parameters::Name { "Allpass" };
const juce::String AllpassProcessor::Parameters::Order { "Order" };
const juce::String AllpassProcessor::Parameters::Cutoff { "Cutoff" };

AllpassProcessor::FilterArray AllpassProcessor::CreateFilterArray()
{
    FilterArray array;

    for (auto& filter : array)
    {
        filter = std::make_unique<kra::dsp::AllpassFilter>();
        // Order changes run on the audio thread; they must not allocate.
        filter->getStages().reserve (MaxOrder);
    }

    return array;
}

AllpassProcessor::AllpassProcessor()
    : filters (CreateFilterArray())
{
}

AllpassProcessor::~AllpassProcessor() = default;

void AllpassProcessor::setSampleRate (double sampleRate)
{
    for (auto& filter : filters)
        filter->setSampleRate (sampleRate);

    designs.invalidate();
}

void AllpassProcessor::process (VoiceBuffers& voices)
{
    const auto numVoices = std::min (voices.size(), MaxVoices);
    std::array<std::vector<kra::dsp::Stage>*, MaxVoices> cascades {};
    std::array<float*, MaxVoices> samples {};
    auto numSamples = numVoices > 0 ? voices[0].size() : 0;

    for (std::size_t v = 0; v < numVoices; ++v)
    {
        cascades[v] = &filters[v]->getStages();
        samples[v] = voices[v].data();
        numSamples = std::min (numSamples, voices[v].size());
    }

    bank.process (std::span (cascades).first (numVoices), std::span (samples).first (numVoices), numSamples);
}

void AllpassProcessor::setOrder (Order stages)
{
    for (auto& filter : filters)
        filter->setNumStages (stages);

    designs.invalidate();
}

void AllpassProcessor::calculateFilterCoefficients (std::size_t voice, float value, float q)
{
    if (voice >= MaxVoices || ! designs.needsDesign (voice, value, q))
        return;

    const auto frequency = Frequency::FrequencyFromParameterValue (value);
    filters[voice]->calculateAllpassCoefficients (static_cast<double> (frequency), static_cast<double> (q));
}

AllpassProcessor::Parameters::Parameters (int slot, ParameterDirector& director)
    : orderId (IEffectProcessor::CreateParameterId (Name, Order, slot)),
      cutoff (director, IEffectProcessor::CreateParameterId (Name, Cutoff, slot), 1.0f, &ParameterTextFunctions::Frequency)
{
    auto& orderOptions = director.publicDirector.addChoice (orderId.toIdentifier(), { "1 Stage", "2 Stage", "3 Stage", "4 Stage" }, 0);
    orderOptions.name = orderId.name;
    orderOptions.onChange = [this] (float value) { setOrder (stagesFromChoiceValue (value, MaxOrder)); };
}

void AllpassProcessor::Parameters::setOrder (AllpassProcessor::Order newOrder)
{
    order = newOrder;

    for (auto& processor : processors)
        processor.setOrder (order);
}

void AllpassProcessor::Parameters::setProcessors (std::span<AllpassProcessor> newProcessors)
{
    processors = newProcessors;

    if (order > 0)
        setOrder (order);
}

void AllpassProcessor::Parameters::calculateValues (const VectorSpaceProcessors& spaces) noexcept
{
    cutoff.calculateValues (spaces);

    const auto numVoices = std::min (spaces[0].voiceCount, MaxVoices);

    for (auto& processor : processors)
        for (std::size_t v = 0; v < numVoices; ++v)
            processor.calculateFilterCoefficients (v, cutoff.values[v], Q);
}

} // namespace nrl
