/*
 * Runs each channel through three effect slots in series, once per voice, and blends the voices'
 * average with the dry signal. The constructor registers the parameters, whose on-change functions
 * write the slot types and the mix that processing reads later. prepare must come before process:
 * it points the parameter sets at their effect instances, passes on the sample rate and sizes the
 * voice buffers. process then cuts each channel into pieces that fit those buffers and hands them
 * to processPiece.
 */
#include "NimBrelProcessor.h"

#include "parameters/ParameterHelpers.h"
#include "parameters/ParameterTextFunctions.h"

namespace nrl
{
namespace
{
// Hosts may announce a tiny or no block size; the voice buffers still get
// room for a usual block so that processing never has to work in slivers.
constexpr int MinimumBlockCapacity = 512;
} // namespace

NimBrelProcessor::NimBrelProcessor (ParameterDirector& director)
    : allpassParameters (makeParameterSets<AllpassProcessor> (director)),
      balanceParameters (makeParameterSets<BalanceProcessor> (director)),
      delayParameters (makeParameterSets<DelayProcessor> (director)),
      diffuserParameters (makeParameterSets<DiffuserProcessor> (director)),
      distortionParameters (makeParameterSets<DistortionProcessor> (director)),
      filterParameters (makeParameterSets<FilterProcessor> (director))
{
    defineParameters (director);

    // Each balance instance pans for the channel it is used on.
    for (auto& slot : balanceBank)
        for (std::size_t channel = 0; channel < slot.size(); ++channel)
            slot[channel].setChannel (static_cast<int> (channel));

    // Allpass and filter instances keep a pointer to the one stageBank member, so they can share
    // it only while slots and channels run one after another.
    const auto shareStageBank = [this] (auto& bank) {
        for (auto& slot : bank)
            for (auto& processor : slot)
                processor.setStageBank (&stageBank);
    };
    shareStageBank (allpassBank);
    shareStageBank (filterBank);
}

void NimBrelProcessor::defineParameters (ParameterDirector& director)
{
    const auto typeTexts = ParameterHelpers::enumToStringArray<IEffectProcessor::Type>();
    // Row order is slot order: the loop index below picks the row and is also the slot that the
    // on-change function sets.
    const std::pair<const juce::Identifier*, IEffectProcessor::Type> slots[] = {
        { &ProcessorType1, IEffectProcessor::Type::Delay },
        { &ProcessorType2, IEffectProcessor::Type::Distortion },
        { &ProcessorType3, IEffectProcessor::Type::Filter },
    };

    for (std::size_t slot = 0; slot < NumSlots; ++slot)
    {
        // The default is the enum's own number, for example 3 for Delay, and slotTypeFromValue
        // maps the same number back to the type.
        auto& options = director.publicDirector.addChoice (*slots[slot].first, typeTexts, (int) slots[slot].second);
        // slot is captured by value because the loop variable is gone by the time the function
        // runs.
        options.onChange = [this, slot] (float value) { setSlot (slotTypeFromValue (value), slot); };
    }

    auto& mixOptions = director.publicDirector.addFloat (Mix, juce::NormalisableRange<float> (0.0f, 1.0f, 0.0f, 1.0f), 1.0f);
    mixOptions.valueToText = &ParameterTextFunctions::Percent;
    mixOptions.textToValue = &ParameterTextFunctions::PercentFromText;
    mixOptions.onChange = [this] (float value) { mix = value; };
}

void NimBrelProcessor::prepare (int numChannels, double sampleRate, int maxBlockSize)
{
    // Clamping keeps first() below within the bank's array: a negative count gives empty views,
    // and a count above MaxChannels gives the whole array.
    const auto viewSize = static_cast<std::size_t> (std::clamp (numChannels, 0, static_cast<int> (MaxChannels)));

    forEachBank ([viewSize] (auto& bank, auto& parameterSets) {
        for (std::size_t slot = 0; slot < NumSlots; ++slot)
            parameterSets[slot].setProcessors (std::span (bank[slot]).first (viewSize));
    });

    // Every instance gets the sample rate, even those of types no slot has selected, because
    // setSlot later changes only the type and prepares nothing.
    processorApplier ([sampleRate] (IEffectProcessor* processor) { processor->setSampleRate (sampleRate); });

    // An announced size of 64 gives a capacity of 512, while 2048 stays 2048.
    const auto capacity = std::max (maxBlockSize, MinimumBlockCapacity);
    duplicator.setBufferSize (capacity);
    workingCopy.setBufferSize (capacity);
    // This is the step of the loop in process, so it must not be zero once prepared is set; the
    // minimum above ensures that.
    blockCapacity = static_cast<std::size_t> (capacity);
    prepared = true;
}

void NimBrelProcessor::processorApplier (const std::function<void (IEffectProcessor*)>& function)
{
    forEachBank ([&function] (auto& bank, auto&) {
        for (auto& slot : bank)
            for (auto& processor : slot)
                function (&processor);
    });
}

void NimBrelProcessor::setVoiceCount (int n) noexcept
{
    // Both duplicators take the same count, and the size of workingCopy's result is the voice
    // count that processPiece averages over.
    duplicator.setTimesToDuplicate (n);
    workingCopy.setTimesToDuplicate (n);
}

void NimBrelProcessor::setSlot (IEffectProcessor::Type type, std::size_t slot) noexcept
{
    if (slot < NumSlots)
        slotTypes[slot] = type;
}

void NimBrelProcessor::process (const VectorSpaceProcessors& spaces, std::span<std::span<float>> channels) noexcept
{
    if (! prepared)
        return;

    // Channels beyond MaxChannels have no effect instances and keep their samples as they came.
    // With a capacity of 512, a channel of 1200 samples runs as pieces of 512, 512 and 176.
    const auto numChannels = std::min (channels.size(), MaxChannels);

    // A host block longer than it announced is processed in pieces the
    // voice buffers hold, rather than growing them on the audio thread.
    for (std::size_t channel = 0; channel < numChannels; ++channel)
        for (std::size_t start = 0; start < channels[channel].size(); start += blockCapacity)
            processPiece (spaces, channel, channels[channel].subspan (start, std::min (blockCapacity, channels[channel].size() - start)));
}

void NimBrelProcessor::processPiece (const VectorSpaceProcessors& spaces, std::size_t channel, std::span<float> samples) noexcept
{
    duplicator.duplicate (samples);
    auto& voices = workingCopy.duplicate (samples);

    // With no voices there is no first buffer to sum into and the average would divide by zero, so
    // the samples stay dry.
    if (voices.empty())
        return;

    // The slots work in place on the same voices, so each one receives the output of the slot
    // before it, and an empty slot passes the voices on unchanged.
    for (std::size_t slot = 0; slot < NumSlots; ++slot)
    {
        switch (slotTypes[slot])
        {
            case IEffectProcessor::Type::Allpass:
                runSlot (allpassBank, allpassParameters, slot, channel, spaces, voices);
                break;
            case IEffectProcessor::Type::Balance:
                runSlot (balanceBank, balanceParameters, slot, channel, spaces, voices);
                break;
            case IEffectProcessor::Type::Delay:
                runSlot (delayBank, delayParameters, slot, channel, spaces, voices);
                break;
            case IEffectProcessor::Type::Diffuser:
                runSlot (diffuserBank, diffuserParameters, slot, channel, spaces, voices);
                break;
            case IEffectProcessor::Type::Distortion:
                runSlot (distortionBank, distortionParameters, slot, channel, spaces, voices);
                break;
            case IEffectProcessor::Type::Filter:
                runSlot (filterBank, filterParameters, slot, channel, spaces, voices);
                break;
            case IEffectProcessor::Type::None:
            default:
                break;
        }
    }

    // The voices' sum, voice by voice into the first voice: per sample the
    // same additions in the same order as a sum from 0 over the voices.
    auto& sum = voices[0];

    // Adding zero matters only for a negative zero, which becomes positive just as it would in a
    // sum started from 0.
    for (auto& sample : sum)
        sample = 0.0f + sample;

    for (std::size_t v = 1; v < voices.size(); ++v)
        for (std::size_t i = 0; i < sum.size(); ++i)
            sum[i] += voices[v][i];

    // Dividing by the voice count keeps the level independent of it: four voices at 0.5 sum to
    // 2.0, and 2.0 * 0.25 is 0.5 again.
    const auto reciprocal = 1.0f / static_cast<float> (voices.size());
    const auto wet = mix;
    const auto dry = 1.0f - wet;

    // samples still holds the dry input here, since the slots changed only the copies. With a mix
    // of 0.25, a dry 0.8 and an average of 0.4 give 0.6 + 0.1 = 0.7.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = dry * samples[i] + (sum[i] * reciprocal) * wet;
}

} // namespace nrl
