/*
 * Measures how long a level takes to load, and how much memory stays in use as levels follow one
 * another. Both draw a frame and read a pixel back before a timing ends, so the drawing is part of
 * it. Times are taken in milliseconds and handed to the benchmark in seconds.
 */
#include <fstream>

#include <malloc.h>

#include "engine/Audio/OpenAlOutput.h"
#include "engine/Data/SceneLoader.h"
#include "engine/Graphics/Renderer.h"
#include "game/UI/BusSceneManagement.h"
#include "tests/Fixtures/Campaign.h"
#include "tests/Support/Screenshots.h"
#include "tests/benchmarks/Levels.h"
#include "tests/benchmarks/Stopwatch.h"
#include "tests/playtest/Game.h"

namespace Benchmarks {
namespace {

using namespace Engine;

constexpr double Megabyte = 1024 * 1024;
constexpr float ResultSeconds = 2;

void DrawAndWait() {
    Renderer::ReadScreen({0, 0, 1, 1});
}

/// A line of /proc/self/status, such as "VmRSS:".
double StatusMegabytes(const std::string& label) {
    // Reads word by word up to the label and takes the number after it: "VmRSS: 204800 kB" gives
    // 200. If the label is missing, the stream has already failed and the result stays 0.
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word && word != label;) {
    }
    status >> kilobytes;
    return kilobytes / 1024;
}

double HeapMegabytes() {
    const auto heap = mallinfo2();
    // Large blocks that are mapped on their own are not part of `uordblks`, so `hblkhd` adds them.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / Megabyte;
}

}  // namespace

void Load(benchmark::State& state, const std::string& level) {
    double computed = 0;
    double longestFrame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // A new game in each iteration, so that no load profits from levels its game has loaded
        // before.
        Playtest::Game game(true);
        const auto& scenes = Global<SceneLoader>();
        UI::BusSceneManagement::Instance()->LoadLevel(Testing::Level(level));
        DrawAndWait();
        // The step in which the curtain closes also reads the level.
        Stopwatch load;
        while (!scenes.IsLoading()) {
            // Started afresh before each step, so in the end it runs from the start of the step
            // that began the loading, without the earlier ones.
            load = {};
            game.Step();
        }
        double longest = load.Elapsed();
        for (bool isLast = false; !isLast;) {
            const Stopwatch frame;
            // Asked before the step, so one more step follows the end of loading, and that is the
            // frame which gets drawn.
            isLast = !scenes.IsLoading();
            game.Step();
            if (isLast) DrawAndWait();
            longest = std::max(longest, frame.Elapsed());
        }
        state.SetIterationTime(load.Elapsed() / 1000);
        computed += load.Computed();
        // The counter divides this sum by the iterations, which gives the average of each load's
        // longest frame, not the longest of all.
        longestFrame += longest;
    }
    state.counters["cpu_ms"] = {computed, benchmark::Counter::kAvgIterations};
    state.counters["longest_frame_ms"] = {longestFrame, benchmark::Counter::kAvgIterations};
}

void Memory(benchmark::State& state, const std::vector<std::string>& levels) {
    const std::shared_ptr<OpenAlOutput> speakers = OpenAlOutput::OpenLoopback();
    Playtest::Game game([&speakers](Application& application) {
        Testing::WithGraphics()(application);
        application.Provide<AudioOutput>(speakers);
    });
    std::size_t loads = 0;
    const auto loadNext = [&] {
        game.Enter(levels[loads++ % levels.size()]);
        DrawAndWait();
        // The blurred picture behind the result needs the most memory at once.
        Testing::EndLevel(0, 1);
        game.Run(ResultSeconds);
        // A loopback device mixes only when asked, so it is given the same two seconds that the
        // game has just run.
        speakers->Render(RoundToInt(ResultSeconds * OpenAlOutput::LoopbackRate));
        DrawAndWait();
    };

    // What the game keeps for good, such as parsed templates, is all there after one visit to each level.
    while (loads < levels.size()) loadNext();
    const double heapBefore = HeapMegabytes();
    const double residentBefore = StatusMegabytes("VmRSS:");
    for ([[maybe_unused]] auto iteration : state) {
        const Stopwatch watch;
        loadNext();
        state.SetIterationTime(watch.Elapsed() / 1000);
    }
    while (loads % levels.size() != 0) loadNext();
    // The round of levels is complete again, so both readings follow the same level: with 5 levels
    // and 7 iterations, `loads` goes from 5 to 12 and on to 15.
    state.counters["heap_growth_MB"] = HeapMegabytes() - heapBefore;
    state.counters["resident_growth_MB"] = StatusMegabytes("VmRSS:") - residentBefore;
    // The peak of the whole process since it started, including whatever ran in it before this
    // benchmark.
    state.counters["peak_MB"] = StatusMegabytes("VmHWM:");
}

}  // namespace Benchmarks
