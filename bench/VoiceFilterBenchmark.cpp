#include <benchmark/benchmark.h>

#include "dsp/effects/AllpassProcessor.h"
#include "dsp/effects/FilterProcessor.h"

#include <random>

// The per-voice work of the filter and allpass effects on their own: one
// channel instance, 16 voices, 512-sample blocks at 48 kHz. "Steady" keeps
// every cutoff; "Gliding" gives every voice a new cutoff each block, so the
// designs run and the ramps glide all the time, as under modulation. Each
// has a plain baseline beside it: the same voice filters designed on every
// request and run voice by voice, sample by sample.

namespace
{
using VoiceBuffers = nrl::IEffectProcessor::VoiceBuffers;

constexpr double SampleRate = 48000.0;
constexpr std::size_t BlockSize = 512;
constexpr std::size_t Voices = nrl::MaxVoices;
constexpr float Q = 0.70710677f;

void reportAudioTime (benchmark::State& state)
{
    state.counters["cpu_ms_per_audio_s"] = benchmark::Counter ((double) BlockSize / SampleRate / 1000.0,
                                                               benchmark::Counter::kIsIterationInvariantRate
                                                                   | benchmark::Counter::kInvert);
}

/** Cutoff values per voice and block: fixed, or moving a little each block. */
class Cutoffs
{
public:
    explicit Cutoffs (bool gliding) : gliding (gliding) {}

    float next (std::size_t voice)
    {
        const auto base = 0.3f + 0.4f * (float) voice / (float) Voices;
        return gliding ? base + 0.05f * (float) std::sin (0.01 * (double) ++calls) : base;
    }

private:
    bool gliding;
    long calls = 0;
};

VoiceBuffers noiseVoices()
{
    std::mt19937 random (5);
    std::uniform_real_distribution<float> uniform (-0.5f, 0.5f);
    VoiceBuffers voices (Voices, std::vector<float> (BlockSize));

    for (auto& voice : voices)
        for (auto& sample : voice)
            sample = uniform (random);

    return voices;
}

template <typename Processor>
void configure (Processor& processor);

template <>
void configure (nrl::FilterProcessor& processor)
{
    processor.setType (kra::dsp::CascadedIIRFilter::Type::BandPass);
    processor.setOrder (2);
}

template <>
void configure (nrl::AllpassProcessor& processor)
{
    processor.setOrder (4);
}

template <typename Processor>
void effect (benchmark::State& state, bool gliding)
{
    Processor processor;
    // The chain's scratch, which its cascade effects share.
    kra::dsp::StageBank bank;
    processor.setStageBank (&bank);
    processor.setSampleRate (SampleRate);
    configure (processor);
    Cutoffs cutoffs (gliding);
    std::vector<float> values (Voices);
    const auto input = noiseVoices();
    auto voices = input;

    for (auto _ : state)
    {
        for (std::size_t v = 0; v < Voices; ++v)
            values[v] = cutoffs.next (v);

        // The chain asks for the designs once per channel: twice in stereo.
        for (int channel = 0; channel < 2; ++channel)
            for (std::size_t v = 0; v < Voices; ++v)
                processor.calculateFilterCoefficients (v, values[v], Q);

        voices = input;
        processor.process (voices);
        benchmark::DoNotOptimize (voices[0].data());
    }

    reportAudioTime (state);
}

/** The plain loop: design on every request, then voice by voice. */
template <typename Filter, typename Setup, typename Design>
void plain (benchmark::State& state, bool gliding, Setup setup, Design design)
{
    std::vector<Filter> filters (Voices);

    for (auto& filter : filters)
        setup (filter);

    Cutoffs cutoffs (gliding);
    std::vector<float> values (Voices);
    const auto input = noiseVoices();
    auto voices = input;

    for (auto _ : state)
    {
        for (std::size_t v = 0; v < Voices; ++v)
            values[v] = cutoffs.next (v);

        for (int channel = 0; channel < 2; ++channel)
            for (std::size_t v = 0; v < Voices; ++v)
                design (filters[v], 20.0f + std::pow (19980.0f, std::sqrt (values[v])));

        voices = input;

        for (std::size_t v = 0; v < Voices; ++v)
            for (auto& sample : voices[v])
                sample = filters[v].processSample (sample);

        benchmark::DoNotOptimize (voices[0].data());
    }

    reportAudioTime (state);
}

void effectFilter (benchmark::State& state, bool gliding)
{
    effect<nrl::FilterProcessor> (state, gliding);
}

void effectAllpass (benchmark::State& state, bool gliding)
{
    effect<nrl::AllpassProcessor> (state, gliding);
}

using PlainFilter = kra::dsp::StateVariableFilterProcessor<kra::dsp::ButterFilter>;

void plainFilter (benchmark::State& state, bool gliding)
{
    plain<PlainFilter> (
        state, gliding,
        [] (PlainFilter& f) {
            f.design.setSampleRate (SampleRate);
            f.design.setFilterType (kra::dsp::CascadedIIRFilter::Type::BandPass);
            f.design.setNumStages (2);
        },
        [] (PlainFilter& f, double hz) { f.design.calculateCoefficients (hz, Q); });
}

void plainAllpass (benchmark::State& state, bool gliding)
{
    plain<kra::dsp::AllpassFilter> (
        state, gliding,
        [] (kra::dsp::AllpassFilter& f) {
            f.setSampleRate (SampleRate);
            f.setNumStages (4);
        },
        [] (kra::dsp::AllpassFilter& f, double hz) { f.calculateAllpassCoefficients (hz, Q); });
}
} // namespace

BENCHMARK_CAPTURE (effectFilter, BandPass24dB_Steady, false)->Name ("VoiceFilters/Filter/BandPass24dB/Steady");
BENCHMARK_CAPTURE (plainFilter, BandPass24dB_Steady, false)->Name ("VoiceFilters/Filter/BandPass24dB/Steady/Plain");
BENCHMARK_CAPTURE (effectFilter, BandPass24dB_Gliding, true)->Name ("VoiceFilters/Filter/BandPass24dB/Gliding");
BENCHMARK_CAPTURE (plainFilter, BandPass24dB_Gliding, true)->Name ("VoiceFilters/Filter/BandPass24dB/Gliding/Plain");
BENCHMARK_CAPTURE (effectAllpass, FourStages_Steady, false)->Name ("VoiceFilters/Allpass/4Stages/Steady");
BENCHMARK_CAPTURE (plainAllpass, FourStages_Steady, false)->Name ("VoiceFilters/Allpass/4Stages/Steady/Plain");
BENCHMARK_CAPTURE (effectAllpass, FourStages_Gliding, true)->Name ("VoiceFilters/Allpass/4Stages/Gliding");
BENCHMARK_CAPTURE (plainAllpass, FourStages_Gliding, true)->Name ("VoiceFilters/Allpass/4Stages/Gliding/Plain");
