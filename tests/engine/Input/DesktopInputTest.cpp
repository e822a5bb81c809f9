/*
 * Feeds SDL made-up finger events and a virtual gamepad, and checks what the game then reads from
 * `Input`. `Frame` polls SDL first and steps the app second, so that an event pushed before it can
 * be read after it. The gamepad test also follows the way back, from the motor speeds the game
 * sets to the device's rumble callback.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/Input/DesktopInput.h"
#include "engine/Input/Gamepad.h"
#include "engine/Input/Input.h"
#include "engine/System/Screen.h"
#include "tests/Support/TestApp.h"

namespace {

using namespace Engine;

class Desktop : public testing::Test {
protected:
    void Frame() {
        input.Poll();
        app.Step();
    }

    void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        // SDL gives finger positions as fractions of the window, with y pointing down.
        SDL_Event event{.tfinger = {.type = type, .fingerId = finger, .x = x, .y = y}};
        SDL_PushEvent(&event);
        Frame();
    }

    Testing::TestApp app;
    // Declared after `app`, because it needs the window that exists once the app does.
    DesktopInput input{Screen::GetWindow()};
};

TEST_F(Desktop, FollowsTwoFingersAndIgnoresAThird) {
    Finger(SDL_FINGERDOWN, 7, 0.25F, 0.25F);
    Finger(SDL_FINGERDOWN, 8, 0.5F, 0.5F);
    Finger(SDL_FINGERDOWN, 9, 1, 1);
    // Lifting the first finger must not move the second into its place: finger 8 is still read as
    // the second touch afterwards.
    Finger(SDL_FINGERUP, 7, 0.25F, 0.25F);
    Finger(SDL_FINGERMOTION, 8, 0.75F, 0.5F);

    // A quarter of 1920 is 480, and with y turned upwards three quarters of 1080 are 810. The
    // position stays readable after the finger has left.
    EXPECT_EQ(Input::Read(Control::TouchPosition), (Vector2{480, 810}));
    EXPECT_EQ(Input::Read(Control::TouchPress).x, 0);
    EXPECT_EQ(Input::Read(Control::SecondTouchPosition), (Vector2{1440, 540}));
    EXPECT_EQ(Input::Read(Control::SecondTouchPress).x, 1);
}

TEST_F(Desktop, AGamepadCanBePluggedInSteeredShakenAndPulledOut) {
    // Without this, SDL ignores joystick input while the window has no focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    Uint16 lowMotor = 0;
    // SDL passes `userdata` to the callback, which stores the low motor's strength there. The
    // comma expression then returns 0, which means success.
    const SDL_VirtualJoystickDesc description{
        .version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
        .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
        .naxes = SDL_CONTROLLER_AXIS_MAX,
        .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
        .userdata = &lowMotor,
        .Rumble = [](void* motor, Uint16 low, Uint16) { return *static_cast<Uint16*>(motor) = low, 0; }};
    const int index = SDL_JoystickAttachVirtualEx(&description);
    Frame();
    ASSERT_NE(Gamepad::Current(), nullptr);

    // Attaching returns a device index, but this lookup wants an instance id and finds only opened
    // joysticks. The frame above has let the input open it.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    // SDL's smallest value is stick up, which the game reads as y = 1. The 3000 on the other stick
    // is about 9 percent of the range and must count as rest.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX, 3000);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    Gamepad::Current()->SetMotorSpeeds(0.5F, 0);
    Frame();
    EXPECT_EQ(Input::Read(Control::LeftStick), (Vector2{0, 1}));
    EXPECT_EQ(Input::Read(Control::RightStick), Vector2{});
    EXPECT_EQ(Input::Read(Control::ButtonSouth).x, 1);
    // Half of 65535 is 32767.5, cut to a whole number.
    EXPECT_EQ(lowMotor, SDL_MAX_UINT16 / 2);

    SDL_JoystickDetachVirtual(index);
    // The button was never released, so pulling the gamepad out has to do it.
    Frame();
    EXPECT_EQ(Gamepad::Current(), nullptr);
    EXPECT_EQ(Input::Read(Control::ButtonSouth).x, 0);
}

}  // namespace
