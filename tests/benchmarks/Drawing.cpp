/*
 * Plays a level through in an offscreen window, counting draw calls before each round and timing
 * frames at the busiest stop. Frame times are reported as multiples of the time for one
 * full-screen quad, which is measured in the same loop.
 */
#include <algorithm>

#include "engine/Graphics/Gpu.h"
#include "engine/Graphics/Renderer.h"
#include "engine/Graphics/Texture.h"
#include "engine/System/Screen.h"
#include "game/People/MovableEntity.h"
#include "tests/Fixtures/SharedAssets.h"
#include "tests/Support/Screenshots.h"
#include "tests/benchmarks/LevelInPlay.h"
#include "tests/benchmarks/Levels.h"
#include "tests/benchmarks/Stopwatch.h"

namespace Benchmarks {
namespace {

using namespace Engine;

/// Reading a pixel back waits until the driver has finished the frame.
constexpr PixelRect OnePixel{0, 0, 1, 1};

/// The times that one kind of frame took. The quickest is the one that the rest of the machine disturbed least.
class Timings {
public:
    // The two minima are kept apart, so they may come from different frames.
    template <class Frame>
    void Take(Frame frame) {
        const Stopwatch watch;
        frame();
        elapsed = std::min(elapsed, watch.Elapsed());
        computed = std::min(computed, watch.Computed());
    }

    // Infinity lets the first frame replace it without a special case.
    double elapsed = HUGE_VAL;
    double computed = HUGE_VAL;
};

void DrawQuad(const Texture& texture) {
    Global<Gpu>().Blit(texture, {0, {0, 0, Screen::Width(), Screen::Height()}}, nullptr, 0);
    Gpu::Read({0, OnePixel});
    Global<Gpu>().TakeDrawCallCount();
}

// The renderer is suspended by the setup, so it is the read that makes the stepped frame get
// drawn.
void StepAndDraw(LevelInPlay& play) {
    play.Game().Step();
    Renderer::ReadScreen(OnePixel);
}

void SetPostProcessing(bool on) {
    Testing::Flag("post-processing").SetValue(on);
}

/// With each passenger's card open in turn.
int MostDrawCallsAtStop(LevelInPlay& play) {
    int most = 0;
    for (const People::MovableEntity* passenger : LevelInPlay::Passengers()) {
        play.Player().PointAt(Testing::Player::At(passenger->Owner()));
        play.Game().Run(0.3F);
        StepAndDraw(play);
        most = std::max(most, Renderer::DrawCallCount());
    }
    return most;
}

}  // namespace

void Draw(benchmark::State& state, const std::string& level) {
    // This plays the level in an application of its own, so it has to finish before `play` starts
    // another.
    const int busiest = BusiestStop(level);
    LevelInPlay play(level, Testing::WithGraphics());
    int drawCalls = 0;
    for (; play.AwaitRound(); play.PlayRound()) {
        drawCalls = std::max(drawCalls, MostDrawCallsAtStop(play));
        // `continue` still plays the round, since that is the loop's increment; the stops after
        // the busiest one add to the draw calls too.
        if (Playtest::LevelPlayer::CurrentStop() != busiest) continue;

        const Texture picture(Testing::Screenshot());
        Timings quad;
        Timings plain;
        Timings processed;
        // The three kinds of frame take turns, so a slow spell of the machine falls on all of them
        // alike.
        for ([[maybe_unused]] auto iteration : state) {
            quad.Take([&] { DrawQuad(picture); });
            SetPostProcessing(false);
            plain.Take([&] { StepAndDraw(play); });
            SetPostProcessing(true);
            processed.Take([&] { StepAndDraw(play); });
            // In seconds, and the best so far rather than this iteration's own: frames of 5, 4 and
            // 6 ms are reported as 5, 4 and 4.
            state.SetIterationTime(processed.elapsed / 1000);
        }
        state.counters["quad_ms"] = quad.elapsed;
        // A frame of 6 ms beside a quad of 0.5 ms counts as 12 quads.
        state.counters["quads"] = processed.elapsed / quad.elapsed;
        state.counters["quads_cpu"] = processed.computed / quad.computed;
        state.counters["plain_quads"] = plain.elapsed / quad.elapsed;
        state.counters["plain_quads_cpu"] = plain.computed / quad.computed;
    }
    state.counters["draw_calls"] = drawCalls;
}

}  // namespace Benchmarks
