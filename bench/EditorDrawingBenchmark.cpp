#include <benchmark/benchmark.h>

#include "gui/DrawingEconomy.h"
#include "models/ui/UiModel.h"
#include "plugin/PluginEditor.h"
#include "plugin/PluginProcessor.h"
#include "support/DesktopWindows.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>
#include <ctime>
#include <random>

// What showing the real editor costs the message thread. The editor opens in
// a window of the display in DISPLAY (run it under Xvfb, see the README),
// the processor runs the starter preset and a 10 ms timer on the message
// thread processes one block of noise per tick, as a simple host does. Each
// case measures the message thread's CPU time with the editor built but not
// shown, then shown, first drawing economically and then plainly
// (nrl::DrawingEconomy), and reports:
//   hidden_ms_per_s, shown_ms_per_s   CPU ms per second of the message thread
//   added_percent                     (shown - hidden) / 10: % of one core
//   plain_*                           the same, drawing plainly
//   painting_ratio                    plain added / economical added
//   blocks_per_s                      blocks the host loop got through
//                                     while shown (100 keeps time)
// NIMBREL_EDITOR_BENCH_SECONDS sets the length of each measurement (2 s);
// NIMBREL_EDITOR_BENCH_ONLY=economical or =plain measures one way only, for
// a profile of that way (the other's figures then read 0).

namespace
{
constexpr double SampleRate = 48000.0;
constexpr int BlockSize = 480;

double threadCpuMs()
{
    timespec t {};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &t);
    return (double) t.tv_sec * 1000.0 + (double) t.tv_nsec / 1.0e6;
}

int measureMs()
{
    if (const char* text = std::getenv ("NIMBREL_EDITOR_BENCH_SECONDS"))
        return std::max (1, juce::roundToInt (std::atof (text) * 1000.0));

    return 2000;
}

/** The host's loop: a block of noise every 10 ms on the message thread. */
class HostLoop : private juce::Timer
{
public:
    explicit HostLoop (NimbrelAudioProcessor& processorToUse)
        : processor (processorToUse)
    {
        processor.prepareToPlay (SampleRate, BlockSize);
        startTimer (10);
    }

    ~HostLoop() override { stopTimer(); }

    int blocks = 0;

private:
    void timerCallback() override
    {
        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
            for (int i = 0; i < BlockSize; ++i)
                buffer.setSample (channel, i, uniform (random));

        processor.processBlock (buffer, midi);
        ++blocks;
    }

    NimbrelAudioProcessor& processor;
    juce::AudioBuffer<float> buffer { 2, BlockSize };
    juce::MidiBuffer midi;
    std::mt19937 random { 7 };
    std::uniform_real_distribution<float> uniform { -0.5f, 0.5f };
};

struct Measured
{
    double cpuMsPerS = 0.0;
    double blocksPerS = 0.0;
};

Measured runFor (HostLoop& host, int ms)
{
    const auto blocks = host.blocks;
    const auto cpu = threadCpuMs();
    const auto start = juce::Time::getMillisecondCounterHiRes();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (ms);
    const auto seconds = (juce::Time::getMillisecondCounterHiRes() - start) / 1000.0;
    return { (threadCpuMs() - cpu) / seconds, (double) (host.blocks - blocks) / seconds };
}

struct Costs
{
    Measured hidden, shown;
};

bool skipped (nrl::DrawingEconomy economy)
{
    const juce::String only (std::getenv ("NIMBREL_EDITOR_BENCH_ONLY"));
    return only.isNotEmpty() && only != (economy == nrl::DrawingEconomy::Plain ? "plain" : "economical");
}

/** A fresh processor and editor drawn the given way: hidden, then shown. */
Costs measure (nrl::DrawingEconomy economy, bool expanded, float scale)
{
    if (skipped (economy))
        return {};

    nrl::setDrawingEconomy (economy);
    NimbrelAudioProcessor processor;
    HostLoop host (processor);
    NimbrelAudioProcessorEditor editor (processor);
    auto ui = editor.getUiModel();
    ui.setProperty (nrl::UiModel::LfoEditorExpanded, expanded, nullptr);
    ui.setProperty (nrl::UiModel::TransformEditorExpanded, expanded, nullptr);
    ui.setProperty (nrl::UiModel::Scale, 1.0, nullptr);
    editor.setScaleFactor (scale);

    const auto ms = measureMs();
    runFor (host, 300);
    Costs costs;
    costs.hidden = runFor (host, ms);

    editor.addToDesktop (juce::ComponentPeer::windowHasTitleBar);
    editor.setVisible (true);
    runFor (host, 500);
    costs.shown = runFor (host, ms);

    editor.removeFromDesktop();
    nrl::setDrawingEconomy (nrl::DrawingEconomy::Economical);
    return costs;
}

void editorDrawing (benchmark::State& state, bool expanded, float scale)
{
    for (auto _ : state)
    {
        const auto economical = measure (nrl::DrawingEconomy::Economical, expanded, scale);
        const auto plain = measure (nrl::DrawingEconomy::Plain, expanded, scale);
        const auto added = [] (const Costs& c) { return c.shown.cpuMsPerS - c.hidden.cpuMsPerS; };

        state.SetIterationTime ((double) measureMs() / 1000.0);
        state.counters["hidden_ms_per_s"] = economical.hidden.cpuMsPerS;
        state.counters["shown_ms_per_s"] = economical.shown.cpuMsPerS;
        state.counters["added_percent"] = added (economical) / 10.0;
        state.counters["blocks_per_s"] = economical.shown.blocksPerS;
        state.counters["plain_hidden_ms_per_s"] = plain.hidden.cpuMsPerS;
        state.counters["plain_shown_ms_per_s"] = plain.shown.cpuMsPerS;
        state.counters["plain_added_percent"] = added (plain) / 10.0;
        state.counters["plain_blocks_per_s"] = plain.shown.blocksPerS;
        state.counters["painting_ratio"] = added (plain) / std::max (added (economical), 0.01);
    }
}

void registerAll()
{
    const struct
    {
        const char* name;
        bool expanded;
        float scale;
    } cases[] = {
        { "EditorDrawing/1000x657/100%", false, 1.0f },
        { "EditorDrawing/1000x920/100%", true, 1.0f },
        { "EditorDrawing/1000x657/200%", false, 2.0f },
    };

    for (const auto& c : cases)
        benchmark::RegisterBenchmark (c.name, [c] (benchmark::State& state) { editorDrawing (state, c.expanded, c.scale); })
            ->Iterations (1)
            ->UseManualTime()
            ->Unit (benchmark::kSecond);
}

} // namespace

int main (int argc, char** argv)
{
    // The editor stores its settings below HOME; the real one stays untouched.
    char home[] = "/tmp/nimbrel-editor-bench-XXXXXX";

    if (mkdtemp (home) == nullptr)
        return 1;

    ::setenv ("HOME", home, 1);

    // Before JUCE connects to the display.
    if (! nrltest::prepareDesktopForWindows())
    {
        std::fprintf (stderr, "No display: run under Xvfb with DISPLAY set (see the README).\n");
        return 1;
    }

    {
        juce::ScopedJuceInitialiser_GUI gui;

        registerAll();
        benchmark::Initialize (&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }

    juce::File (home).deleteRecursively();
    return 0;
}
