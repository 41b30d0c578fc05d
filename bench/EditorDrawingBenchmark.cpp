#include <benchmark/benchmark.h>

#include "gui/DrawingEconomy.h"
#include "models/ui/UiModel.h"
#include "plugin/PluginEditor.h"
#include "plugin/PluginProcessor.h"
#include "support/DesktopWindows.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <random>
#include <vector>

// What showing the real editor costs the message thread. The editor opens in
// a window of the display in DISPLAY (run it under Xvfb, see the README),
// the processor runs the starter preset on a block of noise every 10 ms on
// an audio thread, and a 10 ms timer stands for the host's own work on the
// message thread, whose loop sleeps until the next event as a host's does.
// Each case builds two editors on that one processor, so that both see the
// same modulation, one drawing economically and one plainly
// (nrl::DrawingEconomy), and measures the message thread's CPU time with
// each editor built but not shown, then shown, by turns, a second at a time,
// and reports the median of the rounds:
//   hidden_ms_per_s, shown_ms_per_s   CPU ms per second of the message thread
//                                     (the host's timer and both editors'
//                                     models included)
//   added_percent                     (shown - hidden) / 10: % of one core
//   plain_*                           the same, drawing plainly
//   painting_ratio                    plain added / economical added
//   host_ticks_per_s                  the host timer's ticks while shown, in
//                                     the slowest round (100 keeps time)
// NIMBREL_EDITOR_BENCH_SECONDS sets how many seconds each way is measured
// hidden and shown (2 s each, taken a second at a time by turns);
// NIMBREL_EDITOR_BENCH_ONLY=economical or =plain measures one way only, for
// a profile of that way (the other's figures then read 0).

namespace juce
{
// One step of JUCE's own message loop, MessageManager::runDispatchLoop: it
// sleeps until the next event and dispatches it.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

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

/** The host's audio: a block of noise every 10 ms on a thread of its own, as
    a host's audio thread does, so that the message thread's figures hold
    what the editor and its models cost and not the engine's work, which
    follows the preset's modulation and would only add noise. */
class HostAudio : private juce::Thread
{
public:
    explicit HostAudio (NimbrelAudioProcessor& processorToUse)
        : juce::Thread ("Host audio"),
          processor (processorToUse)
    {
        processor.prepareToPlay (SampleRate, BlockSize);
        startThread (juce::Thread::Priority::high);
    }

    ~HostAudio() override { stopThread (1000); }

private:
    void run() override
    {
        auto next = juce::Time::getMillisecondCounterHiRes();

        while (! threadShouldExit())
        {
            for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
                for (int i = 0; i < BlockSize; ++i)
                    buffer.setSample (channel, i, uniform (random));

            processor.processBlock (buffer, midi);

            // On a fixed schedule: a late block does not push the rest back.
            next += 1000.0 * BlockSize / SampleRate;
            const auto wait = next - juce::Time::getMillisecondCounterHiRes();

            if (wait > 0.0)
                juce::Thread::wait ((int) std::ceil (wait));
        }
    }

    NimbrelAudioProcessor& processor;
    juce::AudioBuffer<float> buffer { 2, BlockSize };
    juce::MidiBuffer midi;
    std::mt19937 random { 7 };
    std::uniform_real_distribution<float> uniform { -0.5f, 0.5f };
};

/** The host's own work on the message thread, a 10 ms timer, whose ticks
    show whether the message loop keeps time: 100 a second when it does. */
class HostLoop : private juce::Timer
{
public:
    HostLoop() { startTimer (10); }
    ~HostLoop() override { stopTimer(); }

    int ticks = 0;

private:
    void timerCallback() override { ++ticks; }
};

/** CPU time and host ticks over a stretch of wall time. */
struct Measured
{
    double cpuMs = 0.0;
    double ticks = 0.0;
    double seconds = 0.0;

    double cpuMsPerS() const { return seconds > 0.0 ? cpuMs / seconds : 0.0; }
    double ticksPerS() const { return seconds > 0.0 ? ticks / seconds : 0.0; }
};

void runFor (HostLoop& host, int ms, Measured& sum)
{
    const auto ticks = host.ticks;
    const auto cpu = threadCpuMs();
    const auto start = juce::Time::getMillisecondCounterHiRes();

    // As a host's message loop runs, sleeping until the next event.
    // runDispatchLoopUntil polls instead, sleeping a millisecond whenever
    // nothing is waiting: a thousand wake-ups a second that no host makes.
    // The host's 10 ms timer ends each wait in time.
    while (juce::Time::getMillisecondCounterHiRes() - start < ms)
        juce::dispatchNextMessageOnSystemQueue (false);

    sum.seconds += (juce::Time::getMillisecondCounterHiRes() - start) / 1000.0;
    sum.cpuMs += threadCpuMs() - cpu;
    sum.ticks += host.ticks - ticks;
}

void settle (HostLoop& host, int ms)
{
    Measured ignored;
    runFor (host, ms, ignored);
}

/** Each round's figures, hidden and shown. A round that a burst of other
    work on the machine, or a stretch of heavier modulation, lands in
    moves the mean; the median of the rounds holds. */
struct Costs
{
    std::vector<Measured> hidden, shown;

    static double median (std::vector<double> values)
    {
        if (values.empty())
            return 0.0;

        std::sort (values.begin(), values.end());
        const auto middle = values.size() / 2;
        return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
    }

    template <typename Figure>
    double medianOf (Figure&& figure) const
    {
        std::vector<double> values;

        for (std::size_t round = 0; round < std::min (hidden.size(), shown.size()); ++round)
            values.push_back (figure (hidden[round], shown[round]));

        return median (std::move (values));
    }

    double hiddenMsPerS() const { return medianOf ([] (const Measured& h, const Measured&) { return h.cpuMsPerS(); }); }
    double shownMsPerS() const { return medianOf ([] (const Measured&, const Measured& s) { return s.cpuMsPerS(); }); }
    double addedMsPerS() const { return medianOf ([] (const Measured& h, const Measured& s) { return s.cpuMsPerS() - h.cpuMsPerS(); }); }

    /** The round in which the host's timer fell furthest behind. */
    double slowestTicksPerS() const
    {
        auto slowest = 0.0;

        for (std::size_t round = 0; round < shown.size(); ++round)
            slowest = round == 0 ? shown[round].ticksPerS() : std::min (slowest, shown[round].ticksPerS());

        return slowest;
    }
};

bool skipped (nrl::DrawingEconomy economy)
{
    const juce::String only (std::getenv ("NIMBREL_EDITOR_BENCH_ONLY"));
    return only.isNotEmpty() && only != (economy == nrl::DrawingEconomy::Plain ? "plain" : "economical");
}

/** The host: a processor running the starter preset on its audio thread,
    and the host's own loop on the message thread. */
struct Host
{
    NimbrelAudioProcessor processor;
    HostAudio audio { processor };
    HostLoop loop;
};

/** An editor drawn one way, on the host's processor. */
struct Session
{
    Session (Host& hostToUse, nrl::DrawingEconomy economyToUse, bool expanded, float scale)
        : host (hostToUse),
          economy (economyToUse)
    {
        nrl::setDrawingEconomy (economy);
        editor = std::make_unique<NimbrelAudioProcessorEditor> (host.processor);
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
        settle (host.loop, 300);
        runFor (host.loop, 1000, costs.hidden.emplace_back());

        editor->addToDesktop (juce::ComponentPeer::windowHasTitleBar);
        settle (host.loop, 300);
        runFor (host.loop, 1000, costs.shown.emplace_back());
        editor->removeFromDesktop();
        nrl::setDrawingEconomy (nrl::DrawingEconomy::Economical);
    }

    Host& host;
    nrl::DrawingEconomy economy;
    std::unique_ptr<NimbrelAudioProcessorEditor> editor;
};

void editorDrawing (benchmark::State& state, bool expanded, float scale)
{
    for (auto _ : state)
    {
        // Both ways live side by side and are measured by turns, a second
        // at a time, so that a change in the machine's load reaches both
        // alike. Both editors' models run throughout: the hidden figures
        // carry both, the added ones cancel them.
        Host host;
        std::optional<Session> economicalSession, plainSession;
        Costs economical, plain;

        if (! skipped (nrl::DrawingEconomy::Economical))
            economicalSession.emplace (host, nrl::DrawingEconomy::Economical, expanded, scale);

        if (! skipped (nrl::DrawingEconomy::Plain))
            plainSession.emplace (host, nrl::DrawingEconomy::Plain, expanded, scale);

        for (int round = 0; round < std::max (1, measureMs() / 1000); ++round)
        {
            if (economicalSession)
                economicalSession->measureOnce (economical);

            if (plainSession)
                plainSession->measureOnce (plain);
        }

        state.SetIterationTime ((double) measureMs() / 1000.0);
        state.counters["hidden_ms_per_s"] = economical.hiddenMsPerS();
        state.counters["shown_ms_per_s"] = economical.shownMsPerS();
        state.counters["added_percent"] = economical.addedMsPerS() / 10.0;
        state.counters["host_ticks_per_s"] = economical.slowestTicksPerS();
        state.counters["plain_hidden_ms_per_s"] = plain.hiddenMsPerS();
        state.counters["plain_shown_ms_per_s"] = plain.shownMsPerS();
        state.counters["plain_added_percent"] = plain.addedMsPerS() / 10.0;
        state.counters["plain_host_ticks_per_s"] = plain.slowestTicksPerS();
        state.counters["painting_ratio"] = plain.addedMsPerS() / std::max (economical.addedMsPerS(), 0.01);
    }
}

/** JUCE's splash screen shows over the first editor of a process for two
    seconds and fades out over two more, repainting all the while; an
    editor shown for that long takes it, so that no case measures it. */
void waitOutTheSplashScreen()
{
    Host host;
    Session session (host, nrl::DrawingEconomy::Economical, false, 1.0f);
    session.editor->addToDesktop (0);
    settle (host.loop, 4500);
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
