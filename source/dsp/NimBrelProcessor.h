#pragma once

#include "BufferDuplicator.h"
#include "EffectChainParameters.h"
#include "IEffectProcessor.h"
#include "spaces/VectorSpaceProcessors.h"
#include "effects/AllpassProcessor.h"
#include "effects/BalanceProcessor.h"
#include "effects/DelayProcessor.h"
#include "effects/DiffuserProcessor.h"
#include "effects/DistortionProcessor.h"
#include "effects/FilterProcessor.h"
#include "parameters/ParameterDirector.h"

#include <juce_core/juce_core.h>

#include <array>
#include <functional>
#include <span>

namespace nrl
{
/** The three-slot effect chain. Every channel is copied into the voices,
    the voices run through the three slots, and their average is mixed with
    the dry channel.

    Every effect of every type exists for every slot and channel from
    construction on, so a type change only changes which one runs and keeps
    the others' state (delay lines, held samples) for when it comes back.

    Audio thread: process, setVoiceCount, setSlot and the parameters'
    on-change functions never allocate, lock or log. prepare allocates and
    is never called while a block is processed.
*/
class NimBrelProcessor : public EffectChainParameters
{
public:
    static constexpr std::size_t NumSlots = 3;

    /** Defines the parameters of every effect type for every slot, then the
        three slot types and the mix. */
    explicit NimBrelProcessor (ParameterDirector& director);

    /** numChannels is the host's total output channel count; the effects of
        channels beyond the eleventh do not exist. The voice buffers get room
        for maxBlockSize samples. */
    void prepare (int numChannels, double sampleRate, int maxBlockSize);

    /** Processes up to 11 channels in place, all of one section's length;
        spaces have been modulated and transformed for this section. Does
        nothing before the first prepare. */
    void process (const VectorSpaceProcessors& spaces, std::span<std::span<float>> channels) noexcept;

    /** The number of voices, 1 to 16. */
    void setVoiceCount (int n) noexcept;

    /** The type of slot 0, 1 or 2; a type above Filter leaves the slot empty. */
    void setSlot (IEffectProcessor::Type type, std::size_t slot) noexcept;

    /** Calls the function for every effect instance: bank by bank, slot by
        slot, channel 0 to 10. */
    void processorApplier (const std::function<void (IEffectProcessor*)>& function);

private:
    template <typename Processor>
    using Bank = std::array<std::array<Processor, MaxChannels>, NumSlots>;

    template <typename Processor>
    using ParameterSets = std::array<typename Processor::Parameters, NumSlots>;

    template <typename Processor>
    static ParameterSets<Processor> makeParameterSets (ParameterDirector& director)
    {
        return { typename Processor::Parameters (0, director),
                 typename Processor::Parameters (1, director),
                 typename Processor::Parameters (2, director) };
    }

    /** Calls function (bank, parameter sets) for every type's bank, in bank
        order. */
    template <typename Function>
    void forEachBank (Function&& function)
    {
        function (allpassBank, allpassParameters);
        function (balanceBank, balanceParameters);
        function (delayBank, delayParameters);
        function (diffuserBank, diffuserParameters);
        function (distortionBank, distortionParameters);
        function (filterBank, filterParameters);
    }

    template <typename Processor>
    static void runSlot (Bank<Processor>& bank,
                         ParameterSets<Processor>& parameters,
                         std::size_t slot,
                         std::size_t channel,
                         const VectorSpaceProcessors& spaces,
                         IEffectProcessor::VoiceBuffers& voices) noexcept
    {
        parameters[slot].calculateValues (spaces);
        bank[slot][channel].process (voices);
    }

    void defineParameters (ParameterDirector& director);
    void processPiece (const VectorSpaceProcessors& spaces, std::size_t channel, std::span<float> samples) noexcept;

    std::array<IEffectProcessor::Type, NumSlots> slotTypes { IEffectProcessor::Type::None,
                                                             IEffectProcessor::Type::None,
                                                             IEffectProcessor::Type::None };
    // The dry copies, and the copies the slots work on, both sized in prepare.
    BufferDuplicator duplicator;
    BufferDuplicator workingCopy;
    // The scratch every filter and allpass instance runs its voices in: the
    // slots and channels run one at a time. Lent to the banks' processors,
    // so it is declared before them and outlives them.
    kra::dsp::StageBank stageBank;
    // The banks, in the order Allpass, Balance, Delay, Diffuser,
    // Distortion, Filter.
    Bank<AllpassProcessor> allpassBank;
    Bank<BalanceProcessor> balanceBank;
    Bank<DelayProcessor> delayBank;
    Bank<DiffuserProcessor> diffuserBank;
    Bank<DistortionProcessor> distortionBank;
    Bank<FilterProcessor> filterBank;
    // The parameter sets, in the same order. They add their definitions to
    // the director as they are built, so this order is the one in which the
    // host sees their parameters.
    ParameterSets<AllpassProcessor> allpassParameters;
    ParameterSets<BalanceProcessor> balanceParameters;
    ParameterSets<DelayProcessor> delayParameters;
    ParameterSets<DiffuserProcessor> diffuserParameters;
    ParameterSets<DistortionProcessor> distortionParameters;
    ParameterSets<FilterProcessor> filterParameters;
    float mix = 1.0f;

    bool prepared = false;
    std::size_t blockCapacity = 0; // samples the voice buffers hold

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NimBrelProcessor)
};

} // namespace nrl
