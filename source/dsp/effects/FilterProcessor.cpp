/*
 * Carries a slot's filter type from its choice parameter to the voice filters, while cutoff and
 * order are left to the cascade base classes. A choice change runs through typeFromValue and
 * Parameters::setType to every processor in the view, and each of those updates its filters and
 * invalidates its designs. The selected type is also stored, so a later setProcessors can give it
 * to new instances.
 */
#include "FilterProcessor.h"

#include "parameters/ParameterHelpers.h"

namespace nrl
{
void FilterProcessor::setType (kra::dsp::CascadedIIRFilter::Type type)
{
    for (auto& filter : filters)
        filter->design.setFilterType (type);

    // The designs made so far belong to the previous type.
    designs.invalidate();
}

FilterProcessor::Parameters::Parameters (int slot, ParameterDirector& director)
    : CascadeVoiceParameters (director,
                              IEffectProcessor::CreateParameterId (Name, Cutoff, slot),
                              IEffectProcessor::CreateParameterId (Name, Order, slot)),
      typeId (IEffectProcessor::CreateParameterId (Name, Type, slot))
{
    auto& typeOptions = director.publicDirector.addChoice (typeId.toIdentifier(),
                                                           ParameterHelpers::enumToStringArray<kra::dsp::CascadedIIRFilter::Type>(),
                                                           0);
    typeOptions.name = typeId.name;
    typeOptions.onChange = [this] (float value) { setType (typeFromValue (value)); };

    defineOrder (director, { "12 dB/octave", "24 dB/octave" });
}

kra::dsp::CascadedIIRFilter::Type FilterProcessor::Parameters::typeFromValue (float value) noexcept
{
    // Written as a negation so that NaN fails it too; 3.9 truncates to 3, while 4.0 falls back to
    // LowPass.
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

void FilterProcessor::Parameters::setProcessors (std::span<FilterProcessor> newProcessors)
{
    // Each instance takes the type here, then the order in the base.
    for (auto& processor : newProcessors)
        processor.setType (type);

    CascadeVoiceParameters::setProcessors (newProcessors);
}

} // namespace nrl
