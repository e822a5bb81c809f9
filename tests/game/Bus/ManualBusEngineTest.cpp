/*
 * Drives the bus of the test-drive scene by its accelerator lever and checks speed, needle angle,
 * reversing distance and the lever's own motion. The fixture loads the scene; the tests then
 * either set the lever's value directly or drag its knob with a simulated mouse.
 */
#include <gtest/gtest.h>

#include "engine/Data/SceneLoader.h"
#include "engine/Widgets/RectTransform.h"
#include "engine/Widgets/Slider.h"
#include "game/Bus/ManualBusEngine.h"
#include "tests/Fixtures/GameApp.h"
#include "tests/Support/Player.h"

namespace {

using Testing::Player;

struct TestDrive : ::testing::Test {
    TestDrive() {
        Engine::Global<Engine::SceneLoader>().LoadNow("test-drive");
        app.Step(2);
    }

    Bus::ManualBusEngine& Vehicle() { return app.Find<Bus::ManualBusEngine>("Vehicle"); }
    Engine::Slider& Lever() { return app.Find<Engine::Slider>("Accelerator"); }

    Testing::GameApp app;
};

TEST_F(TestDrive, HeldLeverSetsTheSpeedAndTheNeedle) {
    struct Case {
        float lever, velocity, needle;
    };
    Vehicle().PointerDownSlider();
    // Speed is 0 at lever 0.2 and grows evenly to 30 at 1, so 0.6 gives (0.6 - 0.2) / 0.8 * 30 =
    // 15. The needle follows the size of the speed as 45 - 3 * |speed|, so -5 gives 30.
    for (const auto [lever, velocity, needle] : {Case{1, 30, -45}, {0.6F, 15, 0}, {0, -5, 30}, {0.2F, 0, 45}}) {
        Lever().SetValue(lever);
        app.Run(3);
        EXPECT_NEAR(Vehicle().CurrentVelocity(), velocity, 1e-3) << lever;
        EXPECT_NEAR(app.Find("Needle").LocalRotation(), needle, 1e-2) << lever;
    }
    EXPECT_TRUE(app.HasLogged("TIME START "));
    EXPECT_TRUE(app.HasLogged("TIME STOPPED "));
}

TEST_F(TestDrive, DoesNotReversePastTheLimit) {
    Vehicle().PointerDownSlider();
    Lever().SetValue(0);
    app.Run(3);
    EXPECT_NEAR(Vehicle().X(), -2, 0.1);
}

TEST_F(TestDrive, LeverStretchesItsBandAndCreepsBackWhenLetGo) {
    Player player(app, Testing::InputStyle::Mouse);
    player.TakeUp();
    player.Grab(Player::At(app.Find("Knob")));
    player.PointAt(Player::At(app.Find("Accelerator"), {0, 2}));
    app.Run(1);
    EXPECT_EQ(Lever().Value(), 1);
    EXPECT_NEAR(app.Find<Engine::RectTransform>("Band").WorldRect().max.y, app.Find("Knob").Position().y, 0.02);

    player.Drop(Player::At(app.Find("Knob")));
    app.Run(10);
    // The lever decays towards its rest value of 0.2 with a time constant of 10 seconds. After
    // Run(10) the 0.8 it stood above rest has shrunk by a factor of e, which leaves about 0.49.
    EXPECT_NEAR(Lever().Value(), 0.2 + 0.8 / std::numbers::e, 0.02);
}

}  // namespace
