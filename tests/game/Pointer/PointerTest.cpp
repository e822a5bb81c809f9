/*
 * Feeds input events to a scene with a camera and the pointer service, and checks the control
 * scheme, cursor position, hand sprite, rumble motors, button glyphs and drags that come of them.
 * Send gives each event a frame of its own, so a test reads the result right after it. Which
 * device was used last decides much of the rest: the hand, the rumble and the glyphs all depend on
 * the current scheme.
 */
#include <gtest/gtest.h>

#include "engine/Core/Time.h"
#include "engine/Graphics/SpriteRenderer.h"
#include "engine/Input/Gamepad.h"
#include "engine/Input/Input.h"
#include "engine/Input/InputAction.h"
#include "engine/System/Screen.h"
#include "engine/Widgets/Image.h"
#include "game/Pointer/GlyphImage.h"
#include "game/Pointer/PointerHandler.h"
#include "game/Pointer/Rumble.h"
#include "game/Pointer/Singleton.h"
#include "game/Pointer/VirtualMouseHandler.h"
#include "tests/Fixtures/GameApp.h"
#include "tests/Fixtures/SharedAssets.h"

namespace {

using namespace Engine;
using namespace Pointer;
using enum Control;

class Pointing : public testing::Test {
protected:
    Pointing() { app.Step(); }

    void Send(const InputEvent& event) {
        Input::Queue(event);
        app.Step();
    }

    // Press and release fall into separate frames, so a push takes two frames of game time.
    void Push(Control button) {
        Send(ControlEvent::Press(button));
        Send(ControlEvent::Release(button));
    }

    // Announces the kind of gamepad, then presses a button on it so that it also becomes the
    // device in use.
    void TakeGamepad(GamepadKind kind = GamepadKind::Generic) {
        Send(GamepadEvent{kind});
        Push(RightStickPress);
    }

    static Vector2 Position() { return GetAsset<InputAction>("input/point").Value(); }
    static float Motor() { return Gamepad::Current()->Motors().low; }

    // An inactive parent hides the hand as well, so the check covers the whole hierarchy.
    std::string Hand() const {
        const auto& fill = app.Find<SpriteRenderer>("Hand/Fill");
        return fill.Owner().IsActiveInHierarchy() ? fill.GetSprite()->Name() : "hidden";
    }

    Testing::GameApp app;
    // Has to be declared after app, as members are built in that order and this one loads through
    // it.
    SceneObject& scene =
        app.Load("children: {Cameras: {template: cameras/menu}, Pointer: {template: services/pointer}}");
};

TEST_F(Pointing, EachDeviceBringsItsScheme) {
    struct Case {
        Control used;
        const char* scheme;
        bool mouse, touch, keyboard;
    };
    // Neighbouring rows use different devices, so each push has to bring about a change. Touch and
    // pen count as mouse and touch at once.
    for (const Case& each : {Case{TouchPress, "Touch", true, true, false},
                             {KeyShift, "Keyboard", false, false, true},
                             {PenPress, "Pen", true, true, false},
                             {ButtonWest, "Gamepad", false, false, false},
                             {MouseRight, "Mouse", true, false, false}}) {
        Push(each.used);
        EXPECT_EQ(VirtualMouseHandler::CurrentControlScheme(), each.scheme);
        EXPECT_EQ(std::tuple(VirtualMouseHandler::IsMouse(), VirtualMouseHandler::IsTouch(),
                             VirtualMouseHandler::IsKeyboard()),
                  std::tuple(each.mouse, each.touch, each.keyboard))
            << each.scheme;
    }
}

TEST_F(Pointing, ThePauseKeyKeepsTheSchemeButTheNextKeyChangesIt) {
    Send(ControlEvent{MousePosition, {300, 200}});
    // Escape is a key, yet neither the scheme nor the cursor position may change with it.
    Push(KeyEscape);
    EXPECT_EQ(VirtualMouseHandler::CurrentControlScheme(), "Mouse");
    EXPECT_EQ(Position(), (Vector2{300, 200}));
    Push(KeyShift);
    EXPECT_EQ(VirtualMouseHandler::CurrentControlScheme(), "Keyboard");
}

TEST_F(Pointing, TheStickTakesOverWhereTheMouseWasAndHandsBack) {
    Screen::SetResolution({3840, 2160}, FullScreenMode::Windowed);
    Testing::Integer("cursor-speed").SetValue(600);
    Send(ControlEvent{MousePosition, {300, 200}});

    Send(ControlEvent{LeftStick, {1, 0}});
    // At this resolution the cursor moves at twice the setting, 1200 a second; with frames of 1/60
    // second one step would take it from 300 to 320.
    EXPECT_NEAR(Position().x, 300 + 2 * 600 * app.FrameTime, 0.01);
    Send(ControlEvent{LeftStick, {-0.6F, -0.6F}});
    app.Run(1);
    // The stick is held long enough to run into the limit, which stops the cursor at 50 on both
    // axes.
    EXPECT_EQ(Position(), (Vector2{50, 50}));

    Push(MouseRight);
    // The last mouse event said 300, 200, so this shows that the real mouse was moved to where the
    // stick had left the cursor.
    EXPECT_EQ(Input::Read(MousePosition), (Vector2{50, 50}));
}

TEST_F(Pointing, TheHandShowsTheMostUrgentLookButNoPanelWhilePaused) {
    PointerHandler& hand = *PointerHandler::Instance();
    Send(ControlEvent::Press(MouseLeft));
    EXPECT_EQ(Hand(), "pointer/hand/press-fill");
    hand.PanelHovered(1);
    hand.PanelHovered(2);
    // Panel 2 is still hovered, so the open hand stays and outranks the pressed mouse button.
    hand.PanelStoppedHovering(1);
    EXPECT_EQ(Hand(), "pointer/hand/open-fill");
    hand.PanelClicked(1);
    EXPECT_EQ(Hand(), "pointer/hand/pinch-fill");

    Time::SetScale(0);
    Send(ControlEvent::Release(MouseLeft));
    // While time stands still the panels are ignored, and with the button released only the
    // pointing hand remains. Their state is not lost: panel 1 is still held once time runs again.
    EXPECT_EQ(Hand(), "pointer/hand/point-fill");
    Time::SetScale(1);
    Push(TouchPress);
    EXPECT_EQ(Hand(), "pointer/hand/pinch-fill");
    hand.PanelReleased(1);
    // Under touch the hand shows only while a panel is held, so it hides although panel 2 was
    // never left.
    EXPECT_EQ(Hand(), "hidden");
}

TEST_F(Pointing, RumblePulsesAddUpAndEachTakesItsShareBack) {
    TakeGamepad();
    Rumble::Instance()->Do(0.1F, 0, 0.1F);
    Rumble::Instance()->Do(0.1F, 0, 1);
    // Each pulse of strength 0.1 adds 0.03 to the motor, so two make 0.06.
    EXPECT_FLOAT_EQ(Motor(), 0.06F);
    Rumble::Instance()->PauseRumble();
    EXPECT_EQ(Motor(), 0);
    Rumble::Instance()->ResumeRumble();
    app.Run(0.5F);
    // The pulse of 0.1 seconds has ended and taken its 0.03 back; the one lasting a second still
    // runs.
    EXPECT_FLOAT_EQ(Motor(), 0.03F);

    Testing::Flag("rumble").SetValue(false);
    EXPECT_EQ(Motor(), 0);
    // The second pulse ends during this run. Its share was already dropped with the setting, so
    // taking it back must not push the motor below 0.
    app.Run(1);
    EXPECT_EQ(Motor(), 0);
}

TEST_F(Pointing, RumbleNeedsTheGamepadInHandAndEndsWithItsScene) {
    TakeGamepad();
    Push(KeyShift);
    // The gamepad is still connected, but the keyboard was used last, so the pulse is dropped.
    Rumble::Instance()->Do(1, 0, 5);
    EXPECT_EQ(Motor(), 0);

    Push(ButtonWest);
    Rumble::Instance()->Do(1, 0, 5);
    EXPECT_GT(Motor(), 0);
    // The pulse would last 5 seconds, so only the unloading can have stopped the motor.
    Global<World>().UnloadScene();
    EXPECT_EQ(Motor(), 0);
}

TEST_F(Pointing, AGlyphMatchesTheGamepadAndShowsOnlyWithOne) {
    SceneObject& glyph =
        app.Load("{Image: {}, GlyphImage: {actionReference: input/pause, glyphRepository: pointer/glyphs, image: .}}");
    const auto shown = [&] { return glyph.IsActive() ? glyph.GetComponent<Image>()->GetSprite()->Name() : "hidden"; };
    EXPECT_EQ(shown(), "hidden");
    TakeGamepad();
    EXPECT_EQ(shown(), "glyphs/xbox/start");
    TakeGamepad(GamepadKind::DualShock);
    EXPECT_EQ(shown(), "glyphs/playstation/start");
    Push(KeyShift);
    EXPECT_EQ(shown(), "hidden");
    // Outranks the scheme: the gamepad button below would otherwise bring the glyph back.
    glyph.GetComponent<UI::Input::GlyphImage>()->SetCanBeEnabled(false);
    Push(ButtonWest);
    EXPECT_EQ(shown(), "hidden");
}

TEST_F(Pointing, APressBecomesADragByLastingOrByTravelling) {
    struct Case {
        int frames;
        float pixels;
        bool drags;
    };
    int drags = 0;
    GetAsset<InputAction>("input/hold").Performed.Register(&app, [&] { ++drags; });
    // The frames of the Send calls add to the hold: 6 makes 9 from press to release, still a tap,
    // and 14 makes 17, a drag. By distance the limit lies between 21 and 23 pixels.
    for (const Case& each : {Case{6, 0, false}, {14, 0, true}, {2, 21, false}, {2, 23, true}}) {
        drags = 0;
        Send(ControlEvent{TouchPosition, {100, 100}});
        Send(ControlEvent::Press(TouchPress));
        app.Step(each.frames);
        // The way is split in two: 23 pixels arrive as 11.5 twice, so the distance has to be
        // measured from the press and not from frame to frame.
        Send(ControlEvent{TouchPosition, {100 + each.pixels / 2, 100}});
        Send(ControlEvent{TouchPosition, {100 + each.pixels, 100}});
        Send(ControlEvent::Release(TouchPress));
        // A bool compares as 0 or 1, so a drag must be reported once and not again while it goes
        // on.
        EXPECT_EQ(drags, each.drags) << each.frames << " frames, " << each.pixels << " pixels";
    }
}

TEST_F(Pointing, QueuedActionsRunOneAFrameAndOutliveTheScene) {
    std::string ran;
    for (const char name : {'a', 'b', 'c'}) Singleton::Get()->EnqueueAction([&ran, name] { ran += name; });
    app.Step();
    Global<World>().UnloadScene();
    app.Step();
    // One action ran in each of the two frames, the second after the scene had gone; "c" is still
    // waiting.
    EXPECT_EQ(ran, "ab");
}

}  // namespace
