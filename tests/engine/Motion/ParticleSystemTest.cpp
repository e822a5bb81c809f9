/*
 * Plays particle systems for set times and compares their live count and playing state with what
 * burst, rate and lifetime allow.
 */
#include <gtest/gtest.h>

#include "engine/Motion/ParticleSystem.h"
#include "tests/Support/TestApp.h"

namespace Engine {
namespace {

ParticleSystem& Make(Testing::TestApp& app, const std::string& fields) {
    return *app.Load("ParticleSystem: {sprites: [effects/particles/dot], " + fields + "}")
                .GetComponent<ParticleSystem>();
}

TEST(Particles, ABurstDiesOutAndIsGoneAtOnceWhenHidden) {
    Testing::TestApp app;
    ParticleSystem& puff = Make(app, "burst: 8, lifetime: [0.4, 0.6]");
    puff.Play();
    app.Run(0.3F);
    EXPECT_EQ(puff.ParticleCount(), 8U);
    // By 0.7 s even the longest lifetime of 0.6 s has passed.
    app.Run(0.4F);
    EXPECT_FALSE(puff.IsPlaying());

    puff.Play();
    puff.Owner().SetActive(false);
    EXPECT_FALSE(puff.IsPlaying());
}

TEST(Particles, AStreamFollowsItsRateWithinBoundsAndRunsOutAfterStop) {
    Testing::TestApp app;
    ParticleSystem& exhaust = Make(app, "rate: 10, loop: true, playOnEnable: true, lifetime: 2");
    app.Run(5);
    // Ten a second, each living 2 s, settle at about 10 * 2 = 20.
    EXPECT_NEAR(exhaust.ParticleCount(), 20, 1);
    exhaust.SetRateOverTime(1e6F);
    app.Step();
    EXPECT_LE(exhaust.ParticleCount(), 500U);

    exhaust.Stop();
    app.Run(1);
    // Stop ends the emission, but particles already out live on for up to 2 s: some remain after 1
    // s, none after 2.1 s.
    EXPECT_TRUE(exhaust.IsPlaying());
    app.Run(1.1F);
    EXPECT_FALSE(exhaust.IsPlaying());
}

}  // namespace
}  // namespace Engine
