#include <benchmark/benchmark.h>

#include "dsp/NimBrelProcessor.h"
#include "parameters/VoiceParameters.h"
#include "plugin/PluginProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <random>

// The whole processBlock at 48 kHz, stereo, 512-sample blocks. Every case
// reports cpu_ms_per_audio_s: milliseconds of CPU time per second of audio
// processed (1000 would be exactly real time on one core).

namespace
{
using Type = nrl::IEffectProcessor::Type;

constexpr double SampleRate = 48000.0;
constexpr int BlockSize = 512;

class Session
{
public:
    explicit Session (int voices)
    {
        processor.prepareToPlay (SampleRate, BlockSize);
        set (nrl::VoiceParameters::VoiceCount, (float) (voices - 1) / 15.0f);

        std::mt19937 random (7);
        std::uniform_real_distribution<float> uniform (-1.0f, 1.0f);

        for (auto& sample : noise)
            sample = uniform (random);
    }

    void set (const juce::Identifier& identifier, float normalised)
    {
        if (auto* parameter = processor.findParameter (identifier))
            parameter->setValue (normalised);
    }

    void setSlots (Type first, Type second, Type third)
    {
        set (nrl::NimBrelProcessor::ProcessorType1, (float) first / 6.0f);
        set (nrl::NimBrelProcessor::ProcessorType2, (float) second / 6.0f);
        set (nrl::NimBrelProcessor::ProcessorType3, (float) third / 6.0f);
    }

    /** One block of noise, a different stretch each time. */
    void processNoise()
    {
        for (int c = 0; c < 2; ++c)
            buffer.copyFrom (c, 0, noise.data() + (c * 977 + offset) % (noise.size() - BlockSize), BlockSize);

        offset = (offset + BlockSize) % (int) (noise.size() - BlockSize);
        processor.processBlock (buffer, midi);
    }

    void processSilence()
    {
        buffer.clear();
        processor.processBlock (buffer, midi);
    }

    NimbrelAudioProcessor processor;

private:
    juce::AudioBuffer<float> buffer { 2, BlockSize };
    juce::MidiBuffer midi;
    std::array<float, 48000> noise {};
    int offset = 0;
};

void reportAudioTime (benchmark::State& state)
{
    // A rate of (seconds of audio / 1000) per iteration, inverted: CPU
    // milliseconds per second of audio.
    state.counters["cpu_ms_per_audio_s"] = benchmark::Counter ((double) BlockSize / SampleRate / 1000.0,
                                                               benchmark::Counter::kIsIterationInvariantRate
                                                                   | benchmark::Counter::kInvert);
}

void processSlots (benchmark::State& state, Type first, Type second, Type third)
{
    Session session ((int) state.range (0));
    session.setSlots (first, second, third);
    session.processNoise();

    for (auto _ : state)
        session.processNoise();

    reportAudioTime (state);
}

/** High feedback on short lines (25 samples) in all three slots: after
    loud input the tail falls into the denormal range within about 50
    blocks of silence and, without flushing, would stay there. */
void setHighFeedback (Session& session)
{
    session.setSlots (Type::Delay, Type::Diffuser, Type::Delay);

    for (const auto* effect : { "Delay", "Diffuser" })
    {
        const auto time = juce::String (effect) == "Delay" ? "Time" : "DelayTime";

        for (int slot = 0; slot < 3; ++slot)
        {
            const auto prefix = juce::String (effect);
            const auto suffix = juce::String (slot) + "_Effect";
            session.set (prefix + time + suffix, 0.01f);
            session.set (prefix + "Feedback" + suffix, 0.9f);
            session.set (prefix + "Mix" + suffix, 1.0f);
        }
    }
}

/** Slots Diffuser / Filter (band-pass, 24 dB/octave) / Allpass (4 stages),
    every vector-space amount of every effect parameter set, and the first
    transform of each space swept by an LFO, so that every voice's values,
    and with them every filter design, change from block to block. */
void worstCase (benchmark::State& state)
{
    Session session ((int) state.range (0));
    session.setSlots (Type::Diffuser, Type::Filter, Type::Allpass);
    session.set ("FilterType1_Effect", 2.0f / 3.0f);
    session.set ("FilterOrder1_Effect", 1.0f);
    session.set ("AllpassOrder2_Effect", 1.0f);

    std::mt19937 random (11);
    std::uniform_real_distribution<float> uniform (0.0f, 1.0f);

    for (const auto& identifier : session.processor.getParameterIdList())
        if (identifier.toString().contains ("_Effect_VectorSpace"))
            session.set (identifier, uniform (random));

    for (int space = 1; space <= 3; ++space)
    {
        const auto transform = "_VectorSpace" + juce::String (space) + "Transform1";
        session.set ("X" + transform + "_Lfo" + juce::String (space), 1.0f);
        session.set ("Y" + transform + "_Lfo" + juce::String (space + 3), 0.0f);
    }

    session.processNoise();

    for (auto _ : state)
        session.processNoise();

    reportAudioTime (state);
}

constexpr int DecayBlocks = 300;

// Loud noise through the high-feedback chain: the reference for the case below.
void loudHighFeedback (benchmark::State& state)
{
    Session session ((int) state.range (0));
    setHighFeedback (session);

    for (int block = 0; block < 100; ++block)
        session.processNoise();

    for (auto _ : state)
        session.processNoise();

    reportAudioTime (state);
}

// The same chain fed silence after a second of loud noise: most of the 300
// timed blocks lie past the point where the tail would be denormal, and
// they must cost no more than the loud case.
void silenceAfterLoudHighFeedback (benchmark::State& state)
{
    Session session ((int) state.range (0));
    setHighFeedback (session);

    for (int block = 0; block < 100; ++block)
        session.processNoise();

    for (auto _ : state)
        session.processSilence();

    reportAudioTime (state);
}

void registerAll()
{
    const std::pair<const char*, Type> types[] = {
        { "None", Type::None },         { "Allpass", Type::Allpass },   { "Balance", Type::Balance }, { "Delay", Type::Delay },
        { "Diffuser", Type::Diffuser }, { "Distortion", Type::Distortion }, { "Filter", Type::Filter },
    };

    const auto voiceCounts = [] (benchmark::internal::Benchmark* benchmark) {
        benchmark->ArgName ("voices")->Arg (1)->Arg (4)->Arg (8)->Arg (16)->Unit (benchmark::kMicrosecond);
    };

    for (const auto& [name, type] : types)
        voiceCounts (benchmark::RegisterBenchmark ((std::string ("ProcessBlock/") + name + "x3").c_str(),
                                                   [type = type] (benchmark::State& state) { processSlots (state, type, type, type); }));

    voiceCounts (benchmark::RegisterBenchmark ("ProcessBlock/StarterMix", [] (benchmark::State& state) {
        processSlots (state, Type::Delay, Type::Distortion, Type::Filter);
    }));

    voiceCounts (benchmark::RegisterBenchmark ("ProcessBlock/WorstCase", worstCase));

    voiceCounts (benchmark::RegisterBenchmark ("ProcessBlock/LoudHighFeedback", loudHighFeedback)->Iterations (DecayBlocks));
    voiceCounts (benchmark::RegisterBenchmark ("ProcessBlock/SilenceAfterLoudHighFeedback", silenceAfterLoudHighFeedback)
                     ->Iterations (DecayBlocks));
}
} // namespace

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;
    registerAll();
    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
