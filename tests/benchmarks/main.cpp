// Measures the game against the budgets in docs/performance.md.

#include "engine/Data/Yaml.h"
#include "tests/Support/TestApp.h"
#include "tests/benchmarks/Levels.h"

namespace {

constexpr int LoadsInARow = 50;

// The app lives just long enough to make the listing and is gone before the first benchmark is
// registered.
std::vector<std::string> AllLevels() {
    const Testing::TestApp app;
    return Engine::ListContent("levels");
}

template <class Measure, class Subject>
void Register(const std::string& name, int iterations, Measure measure, const Subject& subject) {
    // Both captures are copies, because the lambda is stored and runs only after this function has
    // returned.
    const auto run = [measure, subject](benchmark::State& state) {
        // A failure marks this one benchmark as an error, and the ones registered after it still
        // run.
        try {
            measure(state, subject);
        } catch (const std::exception& failure) {
            state.SkipWithError(failure.what());
        }
    };
    // With manual time the library reports only what `measure` passes to the state, so setup
    // inside an iteration can stay out of the figure.
    benchmark::RegisterBenchmark(name.c_str(), run)
        ->Iterations(iterations)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Benchmarks;
    const std::vector<std::string> levels = AllLevels();
    // First, since the peak is that of the whole process.
    Register("Memory", LoadsInARow, Memory, levels);
    for (const std::string& level : levels) Register("Point/" + level, 10, Point, level);
    for (const std::string& level : levels) Register("Drag/" + level, 10, Drag, level);
    for (const std::string& level : levels) Register("Draw/" + level, 15, Draw, level);
    for (const std::string& level : levels) Register("Load/" + level, 3, Load, level);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
