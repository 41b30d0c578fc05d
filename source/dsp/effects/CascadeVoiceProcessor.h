#pragma once

#include "CutoffDesignCache.h"
#include "dsp/IEffectProcessor.h"
#include "parameters/Frequency.h"
#include "parameters/ModulatorIds.h"

#include <kra_dsp/kra_dsp.h>

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <vector>

namespace nrl
{
/** The common body of the effects that run every voice through its own
    cascade of second-order stages, all voices at once through one bank.

    Derived is the effect itself (it names the design type of its voice
    filter): it provides
        static Design& designOf (VoiceFilter&);
        static void design (VoiceFilter&, double frequencyHz, double q);
    where Design holds the stages and takes setSampleRate and setNumStages. */
template <typename Derived, typename VoiceFilterType, std::size_t MaxStages>
class CascadeVoiceProcessor : public IEffectProcessor
{
public:
    /** A stage count, 1 to MaxOrder. */
    using Order = std::size_t;
    using VoiceFilter = VoiceFilterType;
    using FilterArray = std::array<std::unique_ptr<VoiceFilter>, MaxVoices>;

    static constexpr Order MaxOrder = MaxStages;

    CascadeVoiceProcessor()
        : filters (CreateFilterArray())
    {
    }

    /** Every ramp gets its 5 ms length; the next calculateFilterCoefficients
        designs anew. */
    void setSampleRate (double sampleRate) override
    {
        for (auto& filter : filters)
            Derived::designOf (*filter).setSampleRate (sampleRate);

        designs.invalidate();
    }

    /** Voice v through voice filter v, sample by sample: all voices side
        by side in the shared bank, or each alone without one. */
    void process (VoiceBuffers& voices) override
    {
        const auto numVoices = std::min (voices.size(), MaxVoices);
        std::array<std::vector<kra::dsp::Stage>*, MaxVoices> cascades {};
        std::array<float*, MaxVoices> samples {};
        auto numSamples = numVoices > 0 ? voices[0].size() : 0;

        for (std::size_t v = 0; v < numVoices; ++v)
        {
            cascades[v] = &Derived::designOf (*filters[v]).getStages();
            samples[v] = voices[v].data();
            numSamples = std::min (numSamples, voices[v].size());
        }

        if (bank == nullptr)
        {
            for (std::size_t v = 0; v < numVoices; ++v)
                kra::dsp::StageBank::processAlone (*cascades[v], samples[v], numSamples);

            return;
        }

        bank->process (std::span (cascades).first (numVoices), std::span (samples).first (numVoices), numSamples);
    }

    /** The scratch the voices run in; the bank is shared by every cascade
        effect of the chain, as they run one at a time. Null: none. */
    void setStageBank (kra::dsp::StageBank* sharedBank) noexcept { bank = sharedBank; }

    /** Added stages start zeroed; no coefficients change until the next
        calculateFilterCoefficients. */
    void setOrder (Order stages)
    {
        for (auto& filter : filters)
            Derived::designOf (*filter).setNumStages (stages);

        designs.invalidate();
    }

    /** Designs voice filter `voice` at the cutoff of the normalised value. */
    void calculateFilterCoefficients (std::size_t voice, float value, float q)
    {
        if (voice >= MaxVoices || ! designs.needsDesign (voice, value, q))
            return;

        const auto frequency = Frequency::FrequencyFromParameterValue (value);
        Derived::design (*filters[voice], static_cast<double> (frequency), static_cast<double> (q));
    }

    const VoiceFilter& getVoiceFilter (std::size_t voice) const noexcept { return *filters[voice]; }

    /** Sixteen filters as their type constructs them, with room for
        MaxOrder stages each. */
    static FilterArray CreateFilterArray()
    {
        FilterArray array;

        for (auto& filter : array)
        {
            filter = std::make_unique<VoiceFilter>();
            // Order changes run on the audio thread; they must not allocate.
            Derived::designOf (*filter).getStages().reserve (MaxOrder);
        }

        return array;
    }

protected:
    FilterArray filters;
    CutoffDesignCache designs;

private:
    static_assert (MaxOrder <= kra::dsp::StageBank::MaxStages, "every order runs in the bank");
    kra::dsp::StageBank* bank = nullptr;

    JUCE_DECLARE_NON_COPYABLE (CascadeVoiceProcessor)
};

} // namespace nrl
