/*
 * Steps an app at sixty frames to the second and compares what tweens did to an object with values
 * worked out by hand. The fixture holds that object, a linear slide along x whose midpoint is easy
 * to compute, and a counter that completion callbacks raise. Tweens advance as the app steps, so a
 * test can move, pause or destroy things between two steps.
 */
#include <gtest/gtest.h>

#include "engine/Core/Time.h"
#include "engine/Motion/Tweens.h"
#include "tests/Support/TestApp.h"

namespace Engine {
namespace {

class TweensTest : public testing::Test {
protected:
    float X() const { return object.LocalPosition().x; }
    Tween Slide(float x, float seconds) { return Tweens::LocalMoveX(object, x, seconds).SetEase(Ease::Linear); }

    Testing::TestApp app;
    SceneObject& object = app.Load("name: Thing");
    int completions = 0;
};

TEST(Eases, RunFromNothingToAllWithoutAJump) {
    for (std::size_t i = 0; i < NamesOf(Ease{}).size(); ++i) {
        float last = 0;
        for (int step = 0; step <= 1000; ++step) {
            const float value = Evaluate(static_cast<Ease>(i), static_cast<float>(step) / 1000);
            // Neighbours a thousandth apart may differ by at most 0.01. As last begins at 0, this
            // pins the start of the curve too.
            ASSERT_NEAR(value, last, 0.01) << NamesOf(Ease{})[i] << " at " << step;
            last = value;
        }
        EXPECT_EQ(last, 1);
    }
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.58F), 1.1, 0.001);
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 1.5F / 2.75F), 0.75, 0.001);
}

TEST_F(TweensTest, StartFromWhereTheObjectIsAfterTheDelayAndEndExactly) {
    const Tween tween = Slide(10, 1).SetDelay(0.5F).OnComplete(&object, [this] { ++completions; });
    app.Step(15);
    object.SetLocalPosition({2, 7});
    app.Step(45);
    // The delay ends at frame 30, so the slide sets out from the new x of 2. At frame 60 it is
    // half way: 2 + 8 / 2 = 6.
    EXPECT_NEAR(X(), 6, 0.01);
    app.Step(30);
    EXPECT_EQ(object.LocalPosition(), (Vector2{10, 7}));
    EXPECT_FALSE(tween.IsActive());
    app.Step(30);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, OutliveDeactivationButNotAKillOrTheirTarget) {
    SceneObject& other = app.Load("name: Other");
    const auto count = [this] { ++completions; };
    Slide(1, 1).SetTag(other).OnComplete(&app, count);
    Tweens::Scale(other, 2, 1).OnComplete(&app, count);
    Tweens::Scale(object, 3, 1).OnComplete(&other, count);
    object.SetActive(false);
    app.Step(30);
    Tweens::KillAll(other);
    Tweens::Scale(other, 2, 1).OnComplete(&app, count);
    other.Destroy();
    app.Step(90);
    // KillAll reached this slide through its tag, half way at frame 30, though its target is
    // another object.
    EXPECT_NEAR(X(), 0.5, 0.01);
    EXPECT_EQ(object.LocalScale(), (Vector2{3, 3}));
    // The scaling of object did finish, but its callback belonged to the destroyed other and was
    // dropped.
    EXPECT_EQ(completions, 0);
}

TEST_F(TweensTest, TheYoungerWinsAndOnlyUnscaledOnesMoveInAPause) {
    Slide(-5, 1);
    Slide(5, 1);
    app.Step(60);
    EXPECT_EQ(X(), 5);

    Time::SetScale(0);
    Slide(0, 0.1F);
    Tweens::LocalMoveY(object, 1, 0.1F).SetUnscaledTime();
    app.Step(30);
    EXPECT_EQ(object.LocalPosition(), (Vector2{5, 1}));
}

TEST_F(TweensTest, ALoopingSequenceKeepsItsBeatUntilItsOwnCallbackKillsIt) {
    Tween loop = Tweens::NewSequence(object);
    const auto stopInTheEleventhRound = [&] {
        if (++completions == 11) loop.Kill();
    };
    loop.Append(Slide(1, 0.205F).OnComplete(&object, stopInTheEleventhRound))
        .Join(Tweens::LocalRotate(object, 90, 0.1F))
        .AppendInterval(0.1F)
        .Append(Slide(0, 0.2F))
        .LoopForever();
    // A round lasts 0.205 + 0.1 + 0.2 = 0.505 s, or 30.3 frames, so ten rounds take 303. If each
    // were rounded up to 31 frames, the tenth would still be running here.
    app.Step(303 + 6);
    EXPECT_NEAR(X(), 0.1 / 0.205, 0.01);
    EXPECT_NEAR(object.LocalRotation(), 90, 0.1);
    app.Step(120);
    // The kill comes from the callback at the end of the first slide, so x stays at 1 and the way
    // back is not run.
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(completions, 11);
}

TEST_F(TweensTest, PunchesShakesAndJumpsComeBackToRest) {
    const std::vector<std::function<void()>> movements{
        [this] { Tweens::PunchScale(object, {0.5F, 0}, 0.4F, 10); },
        [this] { Tweens::PunchRotation(object, 20, 0.4F, 1); },
        [this] { Tweens::ShakeScale(object, 0.4F, {.strength = 0.5F, .vibrato = 22}); },
        [this] { Tweens::LocalJump(object, {}, 0.4F, 0.4F); },
    };
    const auto distanceFromRest = [this] {
        return object.LocalPosition().Length() + std::abs(object.LocalRotation()) +
               Distance(object.LocalScale(), {1, 1});
    };
    for (const auto& start : movements) {
        start();
        float farthest = 0;
        // 24 frames make up the 0.4 s of a movement. The next one starts from the rest this one
        // must return to.
        for (int frame = 0; frame < 24; ++frame) {
            app.Step();
            farthest = std::max(farthest, distanceFromRest());
        }
        EXPECT_GT(farthest, 0.35);
        EXPECT_EQ(distanceFromRest(), 0);
    }
}

}  // namespace
}  // namespace Engine
