/*
 * Taps, hovers and switches off interactive props and checks what their listeners do. Most tests
 * build one prop from a template or inline text, call its element directly and run the app for a
 * set time before reading states, animation or achievements. The last test clicks the title in the
 * real menu scene instead.
 */
#include <gtest/gtest.h>

#include "engine/Data/SceneLoader.h"
#include "engine/Motion/Animator.h"
#include "engine/Physics/Collider2D.h"
#include "game/Achievements/AchievementConfig.h"
#include "game/InteractiveElements/ActivateObjectInteractiveElementListener.h"
#include "game/InteractiveElements/InteractiveElement.h"
#include "tests/Fixtures/GameApp.h"
#include "tests/Support/Player.h"

namespace {

using namespace InteractiveElements;

struct Prop : ::testing::Test {
    // Has to run before Element or Listener, which follow the object pointer without a check.
    void Make(const std::string& yaml) {
        object = &app.Load(yaml);
        app.Step();
    }
    InteractiveElement& Element() const { return *object->GetComponent<InteractiveElement>(); }
    template <class T = InteractiveElementBinaryStateListener>
    T& Listener() const {
        return *object->GetComponent<T>();
    }
    static bool Earned(const std::string& key) {
        return Engine::GetAsset<Achievements::AchievementConfig>("achievements/" + key).Completed();
    }

    Testing::GameApp app;
    Engine::SceneObject* object = nullptr;
};

TEST_F(Prop, SwitchAnnouncesEveryTapButOnlyARestoreToEnabled) {
    Make("template: props/switch");
    std::vector<bool> heard;
    Listener<ActivateObjectInteractiveElementListener>().StateChanged.Register(&app,
                                                                               [&](bool lit) { heard.push_back(lit); });
    Element().Play();
    EXPECT_TRUE(app.Find("Lit").IsActive());
    Element().Play();
    // Switching off is silent and switching on announces true, which gives the third entry. The
    // lamp itself stays as the second tap left it, with Dark shown.
    Listener().SetActive(false);
    Listener().SetActive(true);
    EXPECT_EQ(heard, (std::vector{true, false, true}));
    EXPECT_TRUE(app.Find("Dark").IsActive());
    EXPECT_FALSE(app.Find("Lit").IsActive());
}

TEST_F(Prop, GrowsUnderThePointerAndComesToRestAfterHastyTaps) {
    Make(R"(
template: props/squash
scale: 2
RotateInteractiveElementListener: {interactiveElement: ., transformPivot: Pivot}
)");
    Element().Hover();
    // Taps come three frames apart, so each one interrupts the motion of the one before. Scale
    // must not build up from this: hovering adds 4 percent to 2, which gives 2.08.
    for (int tap = 0; tap < 5; ++tap) {
        Element().Play();
        app.Step(3);
    }
    EXPECT_NEAR(object->LocalScale().x, 2.08, 1e-4);
    Element().UnHover();
    app.Run(1);
    EXPECT_EQ(app.Find("Pivot").Scale(), (Engine::Vector2{2, 2}));
    EXPECT_EQ(app.Find("Pivot").LocalRotation(), 0);
}

TEST_F(Prop, BinWantsTenQuickTapsInARow) {
    Make("template: props/bin");
    const auto drum = [this](int taps) {
        // The pause breaks the row, leaving 1.25 seconds since the last tap against 0.25 within a
        // row. So 9 and 9 do not add up to 18, and the full 10 must come in one go.
        app.Run(1);
        for (int tap = 0; tap < taps; ++tap) {
            Element().Play();
            app.Run(0.25F);
        }
    };
    drum(9);
    drum(9);
    EXPECT_FALSE(Earned("trash"));
    drum(10);
    EXPECT_TRUE(Earned("trash"));
}

TEST_F(Prop, SandCastleRewardsBuildingNotFlattening) {
    Make(R"(
template: props/base
InteractiveElementSandCastleAchievement: {interactiveElement: ., achievementConfig: achievements/sandcastle}
)");
    // The castle starts out built, so the first tap flattens it and the second builds it again.
    Element().Play();
    EXPECT_FALSE(Earned("sandcastle"));
    Element().Play();
    EXPECT_TRUE(Earned("sandcastle"));
}

TEST_F(Prop, AnimationThatPlaysOnceIgnoresLaterTaps) {
    app.AddAssets("fall: {type: AnimatorController, states: [{name: Rest}, {name: Play, length: 1}]}");
    Make(R"(
template: props/base
Animator: {controller: test/fall}
AnimatorInteractiveElementListener: {interactiveElement: ., animator: ., playJustOnce: true}
DisableElementOnPlay: {interactiveElement: ., collider2D: .}
)");
    // Two taps 0.4 seconds apart leave a one-second animation at 0.8; had the second tap restarted
    // it, it would stand at 0.4. Play is called directly, so it is the listener that ignores the
    // tap and not the disabled collider that blocks it.
    for (int tap = 0; tap < 2; ++tap) {
        Element().Play();
        app.Run(0.4F);
    }
    EXPECT_NEAR(Listener<Engine::Animator>().NormalizedTime(), 0.8, 0.05);
    EXPECT_TRUE(Listener().Active());
    EXPECT_FALSE(Listener<Engine::Collider2D>().IsEnabled());
}

TEST_F(Prop, DoorKeepsItsStateWhenSwitchedOffAndOn) {
    // Ajar is the one state that moves Pivot to x 1, so the position tells which state the door is
    // in.
    app.AddAssets(
        "door: {type: AnimatorController, states: [{name: Shut}, {name: Ajar, when: Open, keys: {Pivot:x: 1}}]}");
    Make(R"(
template: props/base
Animator: {controller: test/door}
Animator2StatesInteractiveElementListener: {interactiveElement: ., animator: ., isOpenDefault: true}
)");
    object->SetActive(false);
    object->SetActive(true);
    app.Step(2);
    EXPECT_EQ(app.Find("Pivot").LocalPosition().x, 1);
}

TEST(MenuProp, TheTitleRocksWhenClicked) {
    Testing::GameApp app;
    Engine::Global<Engine::SceneLoader>().LoadNow("menu");
    app.Run(3);
    Testing::Player(app, Testing::InputStyle::Mouse).Click("Sway/Title");
    // The click lands on Sway/Title, but it is the heading's rotation that shows the rocking,
    // which dies out within a second.
    EXPECT_NE(app.Find("MainMenu/Heading").Rotation(), 0);
    app.Run(1);
    EXPECT_NEAR(app.Find("MainMenu/Heading").Rotation(), 0, 0.001);
}

}  // namespace
