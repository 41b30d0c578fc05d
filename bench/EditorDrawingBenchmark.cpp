#include <benchmark/benchmark.h>

#include "gui/DrawingEconomy.h"
#include "models/ui/UiModel.h"
#include "plugin/PluginEditor.h"
#include "plugin/PluginProcessor.h"
#include "support/DesktopWindows.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>
#include <optional>
#include <ctime>
#include <random>

// What showing the real editor costs the message thread. The editor opens in
// a window of the display in DISPLAY (run it under Xvfb, see the README),
// the processor runs the starter preset and a 10 ms timer on the message
// thread processes one block of noise per tick, as a simple host does. Each
// case builds two such editors, one drawing economically and one plainly
// (nrl::DrawingEconomy), and measures the message thread's CPU time with
// each editor built but not shown, then shown, by turns, and reports:
//   hidden_ms_per_s, shown_ms_per_s   CPU ms per second of the message thread
//                                     (both hosts' loops and models included)
//   added_percent                     (shown - hidden) / 10: % of one core
//   plain_*                           the same, drawing plainly
//   painting_ratio                    plain added / economical added
//   blocks_per_s                      blocks the host loop got through
//                                     while shown (100 keeps time)
// NIMBREL_EDITOR_BENCH_SECONDS sets how many seconds each way is measured
// hidden and shown (2 s each, taken a second at a time by turns);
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

/** CPU time and blocks over a stretch of wall time. */
struct Measured
{
    double cpuMs = 0.0;
    double blocks = 0.0;
    double seconds = 0.0;

    double cpuMsPerS() const { return seconds > 0.0 ? cpuMs / seconds : 0.0; }
    double blocksPerS() const { return seconds > 0.0 ? blocks / seconds : 0.0; }
};

void runFor (HostLoop& host, int ms, Measured& sum)
{
    const auto blocks = host.blocks;
    const auto cpu = threadCpuMs();
    const auto start = juce::Time::getMillisecondCounterHiRes();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (ms);
    sum.seconds += (juce::Time::getMillisecondCounterHiRes() - start) / 1000.0;
    sum.cpuMs += threadCpuMs() - cpu;
    sum.blocks += host.blocks - blocks;
}

void settle (HostLoop& host, int ms)
{
    Measured ignored;
    runFor (host, ms, ignored);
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

/** A processor, its host loop and an editor drawn one way. */
struct Session
{
    Session (nrl::DrawingEconomy economyToUse, bool expanded, float scale)
        : economy (economyToUse)
    {
        nrl::setDrawingEconomy (economy);
        editor = std::make_unique<NimbrelAudioProcessorEditor> (processor);
        auto ui = editor->getUiModel();
        ui.setProperty (nrl::UiModel::LfoEditorExpanded, expanded, nullptr);
        ui.setProperty (nrl::UiModel::TransformEditorExpanded, expanded, nullptr);
        ui.setProperty (nrl::UiModel::Scale, 1.0, nullptr);
        editor->setScaleFactor (scale);
        editor->setVisible (true);
        nrl::setDrawingEconomy (nrl::DrawingEconomy::Economical);
    }

    /** A second hidden, then a second shown, each after a settling time
        that takes the first paints. */
    void measureOnce (Costs& costs)
    {
        nrl::setDrawingEconomy (economy);
        settle (host, 300);
        runFor (host, 1000, costs.hidden);

        editor->addToDesktop (juce::ComponentPeer::windowHasTitleBar);
        settle (host, 300);
        runFor (host, 1000, costs.shown);
        editor->removeFromDesktop();
        nrl::setDrawingEconomy (nrl::DrawingEconomy::Economical);
    }

    nrl::DrawingEconomy economy;
    NimbrelAudioProcessor processor;
    HostLoop host { processor };
    std::unique_ptr<NimbrelAudioProcessorEditor> editor;
};

void editorDrawing (benchmark::State& state, bool expanded, float scale)
{
    for (auto _ : state)
    {
        // Both ways live side by side and are measured by turns, a second
        // at a time, so that a change in the machine's load reaches both
        // alike. Both host loops run throughout: the hidden figures carry
        // both, the added ones cancel them.
        std::optional<Session> economicalSession, plainSession;
        Costs economical, plain;

        if (! skipped (nrl::DrawingEconomy::Economical))
            economicalSession.emplace (nrl::DrawingEconomy::Economical, expanded, scale);

        if (! skipped (nrl::DrawingEconomy::Plain))
            plainSession.emplace (nrl::DrawingEconomy::Plain, expanded, scale);

        for (int round = 0; round < std::max (1, measureMs() / 1000); ++round)
        {
            if (economicalSession)
                economicalSession->measureOnce (economical);

            if (plainSession)
                plainSession->measureOnce (plain);
        }

        const auto added = [] (const Costs& c) { return c.shown.cpuMsPerS() - c.hidden.cpuMsPerS(); };

        state.SetIterationTime ((double) measureMs() / 1000.0);
        state.counters["hidden_ms_per_s"] = economical.hidden.cpuMsPerS();
        state.counters["shown_ms_per_s"] = economical.shown.cpuMsPerS();
        state.counters["added_percent"] = added (economical) / 10.0;
        state.counters["blocks_per_s"] = economical.shown.blocksPerS();
        state.counters["plain_hidden_ms_per_s"] = plain.hidden.cpuMsPerS();
        state.counters["plain_shown_ms_per_s"] = plain.shown.cpuMsPerS();
        state.counters["plain_added_percent"] = added (plain) / 10.0;
        state.counters["plain_blocks_per_s"] = plain.shown.blocksPerS();
        state.counters["painting_ratio"] = added (plain) / std::max (added (economical), 0.01);
    }
}

/** JUCE's splash screen shows over the first editor of a process for two
    seconds and fades out over two more, repainting all the while; an
    editor shown for that long takes it, so that no case measures it. */
void waitOutTheSplashScreen()
{
    Session session (nrl::DrawingEconomy::Economical, false, 1.0f);
    session.editor->addToDesktop (0);
    settle (session.host, 4500);
    session.editor->removeFromDesktop();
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

        waitOutTheSplashScreen();
        registerAll();
        benchmark::Initialize (&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }

    juce::File (home).deleteRecursively();
    return 0;
}
