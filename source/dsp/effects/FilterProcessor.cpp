#include "FilterProcessor.h"

#include "parameters/Frequency.h"
#include "parameters/ParameterHelpers.h"
#include "parameters/ParameterTextFunctions.h"

namespace nrl
{
const juce::String FilterProcessor::Parameters::Name { "Filter" };
const juce::String FilterProcessor::Parameters::Type { "Type" };
const juce::String FilterProcessor::Parameters::Order { "Order" };
const juce::String FilterProcessor::Parameters::Cutoff { "Cutoff" };

FilterProcessor::FilterArray FilterProcessor::CreateFilterArray()
{
    FilterArray array;

    for (auto& filter : array)
    {
        filter = std::make_unique<VoiceFilter>();
        // Order changes run on the audio thread; they must not allocate.
        filter->design.getStages().reserve (MaxOrder);
    }

    return array;
}

FilterProcessor::FilterProcessor()
    : filters (CreateFilterArray())
{
}

FilterProcessor::~FilterProcessor() = default;

void FilterProcessor::setSampleRate (double sampleRate)
{
    for (auto& filter : filters)
        filter->design.setSampleRate (sampleRate);

    designs.invalidate();
}

void FilterProcessor::process (VoiceBuffers& voices)
{
    const auto numVoices = std::min (voices.size(), MaxVoices);
    std::array<std::vector<kra::dsp::Stage>*, MaxVoices> cascades {};
    std::array<float*, MaxVoices> samples {};
    auto numSamples = numVoices > 0 ? voices[0].size() : 0;

    for (std::size_t v = 0; v < numVoices; ++v)
    {
        cascades[v] = &filters[v]->design.getStages();
        samples[v] = voices[v].data();
        numSamples = std::min (numSamples, voices[v].size());
    }

    bank.process (std::span (cascades).first (numVoices), std::span (samples).first (numVoices), numSamples);
}

void FilterProcessor::setType (kra::dsp::CascadedIIRFilter::Type type)
{
    for (auto& filter : filters)
        filter->design.setFilterType (type);

    designs.invalidate();
}

void FilterProcessor::setOrder (Order stages)
{
    for (auto& filter : filters)
        filter->design.setNumStages (stages);

    designs.invalidate();
}

void FilterProcessor::calculateFilterCoefficients (std::size_t voice, float value, float q)
{
    if (voice >= MaxVoices || ! designs.needsDesign (voice, value, q))
        return;

    const auto frequency = Frequency::FrequencyFromParameterValue (value);
    filters[voice]->design.calculateCoefficients (static_cast<double> (frequency), static_cast<double> (q));
}

FilterProcessor::Parameters::Parameters (int slot, ParameterDirector& director)
    : typeId (IEffectProcessor::CreateParameterId (Name, Type, slot)),
      orderId (IEffectProcessor::CreateParameterId (Name, Order, slot)),
      cutoff (director, IEffectProcessor::CreateParameterId (Name, Cutoff, slot), 1.0f, &ParameterTextFunctions::Frequency)
{
    auto& typeOptions = director.publicDirector.addChoice (typeId.toIdentifier(),
                                                           ParameterHelpers::enumToStringArray<kra::dsp::CascadedIIRFilter::Type>(),
                                                           0);
    typeOptions.name = typeId.name;
    typeOptions.onChange = [this] (float value) { setType (typeFromValue (value)); };

    auto& orderOptions = director.publicDirector.addChoice (orderId.toIdentifier(), { "12 dB/octave", "24 dB/octave" }, 0);
    orderOptions.name = orderId.name;
    orderOptions.onChange = [this] (float value) { setOrder (stagesFromChoiceValue (value, MaxOrder)); };
}

kra::dsp::CascadedIIRFilter::Type FilterProcessor::Parameters::typeFromValue (float value) noexcept
{
    if (! (value >= 0.0f) || value >= 4.0f)
        return kra::dsp::CascadedIIRFilter::Type::LowPass;

    return static_cast<kra::dsp::CascadedIIRFilter::Type> (static_cast<int> (value));
}

void FilterProcessor::Parameters::setType (kra::dsp::CascadedIIRFilter::Type newType)
{
    type = newType;

    for (auto& processor : processors)
        processor.setType (type);
}

void FilterProcessor::Parameters::setOrder (FilterProcessor::Order newOrder)
{
    order = newOrder;

    for (auto& processor : processors)
        processor.setOrder (order);
}

void FilterProcessor::Parameters::setProcessors (std::span<FilterProcessor> newProcessors)
{
    processors = newProcessors;
    setType (type);

    if (order > 0)
        setOrder (order);
}

void FilterProcessor::Parameters::calculateValues (const VectorSpaceProcessors& spaces) noexcept
{
    cutoff.calculateValues (spaces);

    const auto numVoices = std::min (spaces[0].voiceCount, MaxVoices);

    for (auto& processor : processors)
        for (std::size_t v = 0; v < numVoices; ++v)
            processor.calculateFilterCoefficients (v, cutoff.values[v], Q);
}

} // namespace nrl
