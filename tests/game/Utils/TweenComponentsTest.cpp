/*
 * Plays tween components frame by frame and checks where they leave an object's position, scale,
 * rotation and alpha. Each test loads a small scene from inline YAML into the fixture's
 * application, steps it and compares the result. Completion is seen through one counter that
 * `CountEndings` raises from `AnimationEnded`, so a test that registers two components reads their
 * sum.
 */
#include <gtest/gtest.h>

#include "engine/Core/Time.h"
#include "engine/Widgets/CanvasGroup.h"
#include "game/Utils/FancyEnable.h"
#include "game/Utils/ScaleDownOutro.h"
#include "game/Utils/ScaleUpOnEnable.h"
#include "game/Utils/SmoothT.h"
#include "tests/Fixtures/GameApp.h"

namespace UI::Animations {
namespace {

using Engine::SceneObject;
using Engine::Vector2;

// Both results are exact in binary floating point, so `==` needs no tolerance; 2.5 lies a quarter
// of the way from 2 to 4.
static_assert(Utils::SmoothT::SmoothStop2(0.5F) == 0.75F && Utils::SmoothT::CrossFade(2, 4, 0.25F) == 2.5F);

class TweenComponents : public testing::Test {
protected:
    template <class T>
    T& CountEndings(SceneObject& object) {
        T& component = *object.GetComponent<T>();
        component.AnimationEnded.Register(&app, [this] { ++endings; });
        return component;
    }

    Testing::GameApp app;
    int endings = 0;
};

TEST_F(TweenComponents, FancyEnableArrivesBeforeItIsOpaqueAndNeverDrifts) {
    SceneObject& panel = app.Load("{position: [3, 40], CanvasGroup: {}, FancyEnable: {canvasGroup: .}}");
    const auto& group = *panel.GetComponent<Engine::CanvasGroup>();
    CountEndings<FancyEnable>(panel);
    app.Step(3);
    panel.SetActive(false);
    panel.SetActive(true);
    // The second run starts 15 below the resting 40 although the first was cut off after three
    // frames, so the goal is not taken from wherever the panel happened to be.
    EXPECT_EQ(panel.LocalPosition(), (Vector2{3, 25}));
    app.Step(9);
    EXPECT_EQ(panel.LocalPosition(), (Vector2{3, 40}));
    EXPECT_LT(group.Alpha(), 1);
    app.Step(9);
    EXPECT_EQ(group.Alpha(), 1);
    // The interrupted first run adds nothing to the count.
    EXPECT_EQ(endings, 1);
}

TEST_F(TweenComponents, APopupDismissedAtOnceNeverAnnouncesItself) {
    SceneObject& popup = app.Load("ScaleUpOnEnable: {}");
    CountEndings<ScaleUpOnEnable>(popup);
    app.Step(2);
    popup.SetActive(false);
    app.Run(1);
    EXPECT_EQ(endings, 0);
    EXPECT_EQ(popup.LocalScale(), (Vector2{1, 1}));
}

TEST_F(TweenComponents, AnIndependentOutroEndsWhileTheGameIsPaused) {
    Engine::Time::SetScale(0);
    CountEndings<ScaleDownOutro>(app.Load("ScaleDownOutro: {independentUpdateTime: true}")).ScaleDownAnimation();
    // Scaled time stands still, so this second outro never ends and the count stays at 1.
    CountEndings<ScaleDownOutro>(app.Load("ScaleDownOutro: {}")).ScaleDownAnimation();
    app.Step(10);
    EXPECT_EQ(endings, 1);
}

TEST_F(TweenComponents, RockingAndSwayingStayAboutTheRestingAngle) {
    for (const std::string component : {"TweenRotateBounce: {duration: 0.5, angleAmount: 10}",
                                        "Oscillate: {rotationDuration: 0.5, rotationAmount: 10}"}) {
        SceneObject& sign = app.Load("{rotation: 30, " + component + "}");
        // These frames turn the sign away from 30 before it is switched off. A component that then
        // took its current angle as the centre would miss the range of 20 to 40 below.
        app.Step(10);
        sign.SetActive(false);
        sign.SetActive(true);
        std::vector<float> angles;
        for (int frame = 0; frame < 200; ++frame) {
            app.Step();
            angles.push_back(sign.LocalRotation());
        }
        EXPECT_NEAR(std::ranges::min(angles), 20, 0.1) << component;
        EXPECT_NEAR(std::ranges::max(angles), 40, 0.1) << component;
    }
}

}  // namespace
}  // namespace UI::Animations
