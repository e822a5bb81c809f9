/*
 * Queues raw control events and checks what the input actions make of them: gestures, values, and
 * the scheme of the device in use. `Watch` records an action's phases as letters in one string,
 * and `Send` queues a batch and steps once, so that everything in one call falls within a single
 * frame. The `PlayerInput` loaded by the fixture keeps the current control scheme and can switch
 * input off.
 */
#include <gtest/gtest.h>

#include "engine/Input/Input.h"
#include "engine/Input/InputAction.h"
#include "engine/Input/PlayerInput.h"
#include "tests/Support/TestApp.h"

namespace {

using namespace Engine;
using enum Control;

class Actions : public testing::Test {
protected:
    /// Writes the action's phases to `phases`: S started, P performed, C canceled.
    InputAction& Watch(const std::string& name) {
        // The action is a shared asset, so a test that restarts the app has to watch it again
        // afterwards.
        auto& action = GetAsset<InputAction>(name);
        action.Started.Register(&app, [this] { phases += 'S'; });
        action.Performed.Register(&app, [this] { phases += 'P'; });
        action.Canceled.Register(&app, [this] { phases += 'C'; });
        return action;
    }

    void Send(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) Input::Queue(event);
        app.Step();
    }

    Testing::TestApp app;
    PlayerInput& player = *app.Load("PlayerInput: {schemes: input/schemes}").GetComponent<PlayerInput>();
    std::string phases;
};

TEST_F(Actions, EachInteractionReportsItsGesture) {
    struct Case {
        const char* action;
        Control button;
        float seconds;
        const char* expected;
    };
    // The bar stands for the moment before the release. A tap of 0.1 seconds is performed on
    // release, while one of 0.3 is canceled with the button still down. The last action needs a
    // hold: 0.5 seconds are too short, and after 1.1 it has been performed before the release.
    for (const Case& each : {Case{"input/press", MouseLeft, 2, "SP|C"},
                             {"input/release", MouseLeft, 2, "S|P"},
                             {"input/tap", TouchPress, 0.1F, "S|P"},
                             {"input/tap", TouchPress, 0.3F, "SC|"},
                             {"input/seat-everyone", KeyF9, 0.5F, "S|C"},
                             {"input/seat-everyone", KeyF9, 1.1F, "SP|C"}}) {
        app.Restart();
        phases.clear();
        Watch(each.action);
        Send({ControlEvent::Press(each.button)});
        app.Run(each.seconds);
        phases += '|';
        Send({ControlEvent::Release(each.button)});
        EXPECT_EQ(phases, each.expected) << each.action << " for " << each.seconds;
    }
}

TEST_F(Actions, AClickWithinOneFrameIsSeenPressedWhereItHappened) {
    const InputAction& click = Watch("input/click");
    const auto& point = GetAsset<InputAction>("input/point");

    // A move, a click and another move arrive together but are spread over three frames: first the
    // press at (5, 5), then the release at the same place, and only then the move to (90, 90).
    // Otherwise the click would be missed or seen at the wrong place.
    Send({ControlEvent{MousePosition, {5, 5}}, ControlEvent::Press(MouseLeft), ControlEvent::Release(MouseLeft),
          ControlEvent{MousePosition, {90, 90}}});
    EXPECT_TRUE(click.WasPressedThisFrame() && click.IsPressed());
    app.Step();
    EXPECT_FALSE(click.IsPressed());
    EXPECT_EQ(point.Value(), (Vector2{5, 5}));
    app.Step();
    EXPECT_EQ(point.Value(), (Vector2{90, 90}));
}

TEST_F(Actions, AKeyTappedWithinOneFrameStillSteersForAFrame) {
    const InputAction& navigate = Watch("input/navigate");
    // As with the click, the release waits for the next frame, so the value is up for one frame
    // and zero after it.
    Send({ControlEvent::Press(KeyUp), ControlEvent::Release(KeyUp)});
    EXPECT_EQ(navigate.Value(), (Vector2{0, 1}));
    app.Step();
    EXPECT_EQ(navigate.Value(), Vector2{});
}

TEST_F(Actions, ThePointerBelongsToTheDeviceUsedLast) {
    const auto& point = GetAsset<InputAction>("input/point");
    // Both devices report in the same frame, and the later event decides.
    Send({ControlEvent{MousePosition, {5, 5}}, ControlEvent{PenPosition, {7, 7}}});
    EXPECT_EQ(player.CurrentControlScheme(), "Pen");
    EXPECT_EQ(point.Value(), (Vector2{7, 7}));
    EXPECT_FALSE(Input::HasPointer());

    Send({ControlEvent::Press(KeyW), ControlEvent::Press(KeyA)});
    EXPECT_EQ(player.CurrentControlScheme(), "Keyboard");
    // The keyboard has no position of its own, so the point follows the virtual mouse.
    EXPECT_EQ(point.Value(), Input::Read(VirtualMousePosition));
    // Up and left together are scaled to length 1, about (-0.71, 0.71), so a diagonal is no
    // stronger than a straight direction.
    EXPECT_EQ(GetAsset<InputAction>("input/stick").Value(), (Vector2{-1, 1}.Normalized()));
}

TEST_F(Actions, SwitchingInputOffCancelsAGestureAndItsReleaseCountsForNothing) {
    Watch("input/release");
    Send({ControlEvent::Press(ButtonSouth)});
    // The gesture is canceled here. The mouse click made while input is off leaves no trace, and
    // the late release of the gamepad button must not perform the action, so no P appears.
    player.DeactivateInput();
    Send({ControlEvent::Press(MouseLeft)});
    Send({ControlEvent::Release(MouseLeft)});
    player.ActivateInput();
    Send({ControlEvent::Release(ButtonSouth)});
    EXPECT_EQ(phases, "SC");
}

TEST_F(Actions, AnUnpluggedGamepadLetsGo) {
    const InputAction& stick = Watch("input/stick");
    Send({GamepadEvent{GamepadKind::Generic}, ControlEvent{LeftStick, {1, 0}}});
    // An event without a kind means that no gamepad is left. The stick sends nothing itself, yet
    // its action is canceled and its value returns to zero.
    Send({GamepadEvent{}});
    EXPECT_EQ(phases, "SPC");
    EXPECT_EQ(stick.Value(), Vector2{});
}

TEST_F(Actions, AMistakeInABindingIsAContentError) {
    // In turn: a control the mouse does not have, an unknown interaction, and a composite that
    // lacks three of its directions. Adding the texts raises nothing; the error comes when an
    // asset is asked for.
    app.AddAssets(R"(
        control: {type: InputAction, bindings: [Mouse/start]}
        interaction: {type: InputAction, interaction: Juggle, bindings: [Gamepad/start]}
        part: {type: InputAction, bindings: [{composite: Directions, up: Keyboard/w}]})");
    for (const char* name : {"test/control", "test/interaction", "test/part"})
        EXPECT_THROW(GetAsset<InputAction>(name), ContentError) << name;
}

}  // namespace
