#include <benchmark/benchmark.h>

#include "dsp/NimBrelProcessor.h"

#include <kra_dsp/kra_dsp.h>
#include "parameters/VoiceParameters.h"
#include "plugin/PluginProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <ctime>
#include <random>

// The whole processBlock at 48 kHz, stereo, 512-sample blocks unless a case
// says otherwise. Every case reports cpu_ms_per_audio_s: milliseconds of CPU
// time per second of audio processed (1000 would be exactly real time on one
// core). Beside it, a twin session runs the same blocks on the plain
// reference loops (kra::dsp::KernelPath::Plain), interleaved block by block
// outside the timed part, and the case reports plain_ms_per_audio_s and
// speedup_over_plain, so that the ratio holds on a noisy machine too.

namespace
{
using Type = nrl::IEffectProcessor::Type;

constexpr double SampleRate = 48000.0;
constexpr int DefaultBlockSize = 512;

class Session
{
public:
    /** voices 0 keeps the starter preset's own count. */
    explicit Session (int voices, int blockSizeToUse = DefaultBlockSize)
        : blockSize (blockSizeToUse)
    {
        processor.prepareToPlay (SampleRate, blockSize);

        if (voices > 0)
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
            buffer.copyFrom (c, 0, noise.data() + (c * 977 + offset) % (noise.size() - (size_t) blockSize), blockSize);

        offset = (offset + blockSize) % (int) (noise.size() - (size_t) blockSize);
        processor.processBlock (buffer, midi);
    }

    void processSilence()
    {
        buffer.clear();
        processor.processBlock (buffer, midi);
    }

    NimbrelAudioProcessor processor;
    const int blockSize;

private:
    juce::AudioBuffer<float> buffer { 2, blockSize };
    juce::MidiBuffer midi;
    std::array<float, 48000> noise {};
    int offset = 0;
};

double threadCpuSeconds()
{
    timespec time {};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &time);
    return (double) time.tv_sec + 1.0e-9 * (double) time.tv_nsec;
}

/** A session and its twin on the plain reference path, set up alike. */
struct Twins
{
    Twins (int voices, int blockSize = DefaultBlockSize)
        : fast (voices, blockSize), plain (voices, blockSize)
    {
    }

    template <typename Function>
    void both (Function&& function)
    {
        function (fast);
        function (plain);
    }

    /** Runs one block of the plain twin untimed, adding its CPU time. */
    template <typename Step>
    void plainBlock (benchmark::State& state, Step&& step)
    {
        state.PauseTiming();
        kra::dsp::setKernelPath (kra::dsp::KernelPath::Plain);
        const auto before = threadCpuSeconds();
        step (plain);
        plainSeconds += threadCpuSeconds() - before;
        kra::dsp::setKernelPath (kra::dsp::getFastestKernelPath());
        state.ResumeTiming();
    }

    Session fast;
    Session plain;
    double plainSeconds = 0.0;
};

void reportAudioTime (benchmark::State& state, const Twins& twins)
{
    const auto audioSeconds = (double) twins.fast.blockSize / SampleRate;

    // A rate of (seconds of audio / 1000) per iteration, inverted: CPU
    // milliseconds per second of audio.
    state.counters["cpu_ms_per_audio_s"] = benchmark::Counter (audioSeconds / 1000.0,
                                                               benchmark::Counter::kIsIterationInvariantRate
                                                                   | benchmark::Counter::kInvert);
    const auto plainMs = 1000.0 * twins.plainSeconds / (audioSeconds * (double) state.iterations());
    state.counters["plain_ms_per_audio_s"] = plainMs;
    // A rate divides by the timed CPU time: plain seconds per timed second.
    state.counters["speedup_over_plain"] = benchmark::Counter (twins.plainSeconds, benchmark::Counter::kIsRate);
}

/** Times step on the fast session, with the plain twin interleaved. */
template <typename Step>
void timeTwins (benchmark::State& state, Twins& twins, Step&& step)
{
    for (auto _ : state)
    {
        step (twins.fast);
        twins.plainBlock (state, step);
    }

    reportAudioTime (state, twins);
}

void processNoise (Session& session)
{
    session.processNoise();
}

void processSilence (Session& session)
{
    session.processSilence();
}

void processSlots (benchmark::State& state, Type first, Type second, Type third)
{
    Twins twins ((int) state.range (0));
    twins.both ([&] (Session& session) {
        session.setSlots (first, second, third);
        session.processNoise();
    });

    timeTwins (state, twins, processNoise);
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
void setWorstCase (Session& session)
{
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
}

void worstCase (benchmark::State& state, int blockSize)
{
    Twins twins ((int) state.range (0), blockSize);
    twins.both (setWorstCase);
    timeTwins (state, twins, processNoise);
}

/** The starter preset as it loads: its own slots and its own 4 voices. */
void starterPreset (benchmark::State& state, int blockSize)
{
    Twins twins (0, blockSize);
    twins.both (processNoise);
    timeTwins (state, twins, processNoise);
}

constexpr int DecayBlocks = 300;

/** The high-feedback chain after a second of loud noise, then step per
    timed block. */
void afterLoudHighFeedback (benchmark::State& state, void (*step) (Session&))
{
    Twins twins ((int) state.range (0));
    twins.both ([] (Session& session) {
        setHighFeedback (session);

        for (int block = 0; block < 100; ++block)
            session.processNoise();
    });

    timeTwins (state, twins, step);
}

// More loud noise: the reference for the case below.
void loudHighFeedback (benchmark::State& state)
{
    afterLoudHighFeedback (state, processNoise);
}

// Silence: most of the 300 timed blocks lie past the point where the tail
// would be denormal, and they must cost no more than the loud case.
void silenceAfterLoudHighFeedback (benchmark::State& state)
{
    afterLoudHighFeedback (state, processSilence);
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
    const auto sixteenVoices = [] (benchmark::internal::Benchmark* benchmark) {
        benchmark->ArgName ("voices")->Arg (16)->Unit (benchmark::kMicrosecond);
    };

    for (const auto& [name, type] : types)
        voiceCounts (benchmark::RegisterBenchmark ((std::string ("ProcessBlock/") + name + "x3").c_str(),
                                                   [type = type] (benchmark::State& state) { processSlots (state, type, type, type); }));

    for (const auto& [name, type] : types)
        if (type != Type::None)
            sixteenVoices (benchmark::RegisterBenchmark ((std::string ("ProcessBlock/") + name + "Alone").c_str(),
                                                         [type = type] (benchmark::State& state) {
                                                             processSlots (state, type, Type::None, Type::None);
                                                         }));

    voiceCounts (benchmark::RegisterBenchmark ("ProcessBlock/StarterMix", [] (benchmark::State& state) {
        processSlots (state, Type::Delay, Type::Distortion, Type::Filter);
    }));

    for (const auto blockSize : { DefaultBlockSize, 32, 4096 })
    {
        const auto suffix = blockSize == DefaultBlockSize ? std::string() : "/block:" + std::to_string (blockSize);
        const auto unit = [] (benchmark::internal::Benchmark* benchmark) { benchmark->Unit (benchmark::kMicrosecond); };

        unit (benchmark::RegisterBenchmark (("ProcessBlock/StarterPreset" + suffix).c_str(),
                                            [blockSize] (benchmark::State& state) { starterPreset (state, blockSize); }));

        const auto worst = benchmark::RegisterBenchmark (("ProcessBlock/WorstCase" + suffix).c_str(),
                                                         [blockSize] (benchmark::State& state) { worstCase (state, blockSize); });

        if (blockSize == DefaultBlockSize)
            voiceCounts (worst);
        else
            sixteenVoices (worst);
    }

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
