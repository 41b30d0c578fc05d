/*
 * Shapes voice buffers in place with the kernels that a pointer into a prebuilt map selects.
 * Parameters links the director to the processors: its choice callback converts the value with
 * typeFromValue and passes the type to each processor in its view, while calculateValues turns the
 * modulated amount and mix into per-voice numbers. process reads those stored numbers, so
 * calculateValues has to run first for a block to use the current ones. Kernels are allocated at
 * construction, which leaves a type change as a lookup and a pointer write.
 */
#include "DistortionProcessor.h"

#include "distortion/BitCrush.h"
#include "distortion/HardClip.h"
#include "distortion/Rectify.h"
#include "distortion/SampleAndHold.h"
#include "distortion/Sine.h"
#include "distortion/SoftClip.h"
#include "parameters/ParameterHelpers.h"
#include "parameters/ParameterTextFunctions.h"

namespace nrl
{
namespace
{
// The array holds unique_ptrs and can only be moved, so each call makes a fresh set, one kernel
// per voice, for CreateMap to hand to its map.
template <typename Kernel>
DistortionProcessor::Kernels makeKernels()
{
    DistortionProcessor::Kernels kernels;

    for (auto& kernel : kernels)
        kernel = std::make_unique<Kernel>();

    return kernels;
}

// What an unknown type selects; empty, so the voices pass unchanged.
const DistortionProcessor::Kernels noKernels {};
} // namespace

DistortionProcessor::KernelMap DistortionProcessor::CreateMap()
{
    KernelMap map;
    map.emplace (DistortionType::Bitcrush, makeKernels<BitCrush>());
    map.emplace (DistortionType::SampleAndHold, makeKernels<SampleAndHold>());
    map.emplace (DistortionType::SoftClip, makeKernels<SoftClip>());
    map.emplace (DistortionType::HardClip, makeKernels<HardClip>());
    map.emplace (DistortionType::Sine, makeKernels<Sine>());
    map.emplace (DistortionType::Rectify, makeKernels<Rectify>());
    return map;
}

// currentKernels points at a value inside kernelMap, so the map must be initialised first, as the
// declaration order ensures, and must keep its entries afterwards. The start type matches
// Parameters::type and choice index 0.
DistortionProcessor::DistortionProcessor()
    : kernelMap (CreateMap()),
      currentKernels (&kernelMap.at (DistortionType::Bitcrush))
{
}

DistortionProcessor::~DistortionProcessor() = default;

// The negated comparison also catches NaN. NumDistortionTypes is no key of the map, so setType
// finds nothing for it; 2.7 truncates to 2, SoftClip, and 6.0 becomes 6, again without a kernel.
DistortionType DistortionProcessor::typeFromValue (float value) noexcept
{
    // Above 2^63 the cast would be undefined; any such value is no kernel too.
    if (! (value >= 0.0f) || value >= 9.0e18f)
        return static_cast<DistortionType> (NumDistortionTypes);

    return static_cast<DistortionType> (static_cast<std::uint64_t> (value));
}

void DistortionProcessor::setType (DistortionType type) noexcept
{
    const auto found = kernelMap.find (type);
    currentKernels = found != kernelMap.end() ? &found->second : &noKernels;
}

void DistortionProcessor::setDistortionParameters (std::size_t voice, float amount, float mix) noexcept
{
    if (voice >= MaxVoices)
        return;

    amounts[voice] = amount;
    mixes[voice] = mix;
}

void DistortionProcessor::process (VoiceBuffers& voices)
{
    const auto numVoices = std::min (voices.size(), MaxVoices);

    // noKernels holds null pointers, so the null test is what leaves the buffers untouched for an
    // unknown type.
    for (std::size_t v = 0; v < numVoices; ++v)
        if (auto* kernel = (*currentKernels)[v].get())
            kernel->process (voices[v], amounts[v], mixes[v]);
}

DistortionProcessor::Parameters::Parameters (int slot, ParameterDirector& director)
    : typeId (IEffectProcessor::CreateParameterId (Name, Type, slot)),
      amount (director, IEffectProcessor::CreateParameterId (Name, Amount, slot), 0.5f,
              &ParameterTextFunctions::Percent, &ParameterTextFunctions::PercentFromText),
      mix (director, IEffectProcessor::CreateParameterId (Name, Mix, slot), 0.5f,
           &ParameterTextFunctions::Percent, &ParameterTextFunctions::PercentFromText)
{
    auto& typeOptions = director.publicDirector.addChoice (typeId.toIdentifier(),
                                                           ParameterHelpers::enumToStringArray<DistortionType>(),
                                                           0);
    typeOptions.name = typeId.name;
    typeOptions.onChange = [this] (float value) { setType (typeFromValue (value)); };
}

void DistortionProcessor::Parameters::setType (DistortionType newType) noexcept
{
    // Kept even while the view is empty, so that setProcessors can apply it later.
    type = newType;

    for (auto& processor : processors)
        processor.setType (type);
}

void DistortionProcessor::Parameters::setProcessors (std::span<DistortionProcessor> newProcessors) noexcept
{
    processors = newProcessors;
    setType (type);
}

void DistortionProcessor::Parameters::calculateValues (const VectorSpaceProcessors& spaces) noexcept
{
    amount.calculateValues (spaces);
    mix.calculateValues (spaces);

    const auto numVoices = std::min (spaces[0].voiceCount, MaxVoices);

    for (auto& processor : processors)
        for (std::size_t v = 0; v < numVoices; ++v)
            processor.setDistortionParameters (v, amount.values[v], mix.values[v]);
}

} // namespace nrl
