#pragma once

#include <atomic>
#include <thread>

/** A window manager of the tests' own on the X server that DISPLAY names:
    it manages every top-level window that is mapped, on a thread and a
    connection of its own. One that imposes gives every window the tile
    and answers every configure request with the tile again, as a tiling
    manager does; one that honours gives each window the size it asks for,
    within its size hints, as a floating manager does. Only one manager can
    run on an X server at a time. An imposing one falls silent after
    AnswerLimit requests. Kept apart from JUCE's headers: Xlib's
    macros clash with their names. */
namespace nrltest
{
class FakeWindowManager
{
public:
    enum class Answer
    {
        imposeTile,
        honourHints
    };

    struct Geometry
    {
        int x, y, width, height;
    };

    FakeWindowManager (Answer answer, Geometry tile);
    ~FakeWindowManager();

    /** False when it could not take the screen over (another manager runs,
        or no display). */
    bool isRunning() const noexcept { return running; }

    /** How many configure requests an imposing manager answers. */
    static constexpr int AnswerLimit = 300;

    /** Configure requests of managed windows so far. */
    int getConfigureRequests() const noexcept { return configureRequests.load(); }

    /** Windows mapped through it so far. */
    int getMappedWindows() const noexcept { return mappedWindows.load(); }

private:
    void run();

    const Answer answer;
    const Geometry tile;
    void* display = nullptr;
    bool running = false;
    std::atomic<bool> stopping { false };
    std::atomic<int> configureRequests { 0 };
    std::atomic<int> mappedWindows { 0 };
    std::thread thread;
};

/** Puts the X pointer at this point of the screen, where it hovers over
    nothing that the tests look at. */
void parkPointer (int x, int y);

/** The window's size in pixels as the X server has it; {0, 0} when it has
    none. Reads on a connection of its own. */
FakeWindowManager::Geometry readWindowGeometry (void* nativeWindow);
} // namespace nrltest
