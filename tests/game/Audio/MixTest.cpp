/*
 * Plays a full bus through a loopback output and compares the loudest sample of the music alone
 * with that of a busy stop. The test renders the samples itself, a sixtieth of a second at each
 * check, and keeps the peak.
 */
#include <gtest/gtest.h>

#include "engine/Audio/OpenAlOutput.h"
#include "game/Audio/MusicSingleton.h"
#include "tests/Fixtures/LevelApp.h"
#include "tests/Fixtures/SharedAssets.h"

namespace {

using Engine::OpenAlOutput;
using Testing::LevelApp;

constexpr int Passengers = 12;

std::string FullBus() {
    std::string level = "venue: bus\nseats: |\n  W W W W W W\n  A A A A A A\nstops:\n  - boarding:\n";
    for (int i = 0; i < Passengers; ++i) {
        // Twelve passengers fill two rows of six: P7 gets seat [1, 1]. Doubled braces come out as
        // single ones.
        level += Engine::Format("      - {{name: P{0}, look: otter, seat: [{1}, {2}], wishes: [window]}}\n", i, i / 6,
                                i % 6);
    }
    return level + "  - boarding: []\n";
}

TEST(Mix, ABusyStopAtFullVolumeStandsOutFromTheMusicAndNeverClips) {
    const auto output = OpenAlOutput::OpenLoopback();
    LevelApp app(FullBus());
    Engine::Globals::Current().Provide<Engine::AudioOutput>(output);
    const auto peakUntil = [&](const std::function<bool()>& done) {
        float peak = 0;
        EXPECT_TRUE(app.RunUntil([&] {
            for (const float sample : output->Render(OpenAlOutput::LoopbackRate / 60))
                peak = std::max(peak, std::abs(sample));
            return done();
        }));
        return peak;
    };

    Audio::MusicSingleton::Get()->SwapToGameplay();
    // The countdown lives in the lambda, and 300 checks of a sixtieth make five seconds of music.
    const float music = peakUntil([frames = 300]() mutable { return --frames == 0; });
    Testing::Number("pace").SetValue(2);
    Testing::Event("complete-round").Fire();
    // Only the six in the window row get their wish, so the score comes to 12 / 2 = 6.
    const float stop = peakUntil([] { return Testing::Integer("current-score").Value() == Passengers / 2; });

    EXPECT_GT(music, 0.1);
    EXPECT_GT(stop, music);
    // At 1 a sample reaches full scale, where clipping begins.
    EXPECT_LT(stop, 1);
}

}  // namespace
