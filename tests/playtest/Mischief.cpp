/*
 * Turns rolls of the dice into input for the game. Act draws one act by weight and runs it; the
 * act queues control events itself or has a Player aim for it, and most acts then step some frames
 * so that the game takes them in. What one act leaves behind, such as the style in use, a held
 * button, a tilted stick or an odd window size, is the starting point of the next, until CalmDown
 * lets go of the controls. The dice are shared with the caller, so one roll more or less changes
 * everything that follows under the same seed.
 */
#include "tests/playtest/Mischief.h"

#include <array>

#include "engine/Input/Input.h"
#include "engine/System/HeadlessWindow.h"
#include "engine/System/Screen.h"
#include "engine/Widgets/Selectable.h"
#include "game/Blocks/Tiles.h"
#include "game/InteractiveElements/InteractiveElement.h"
#include "game/People/MovableEntity.h"
#include "game/Seats/Seat.h"
#include "tests/Fixtures/SharedAssets.h"
#include "tests/playtest/Stage.h"

namespace Playtest {

using namespace Engine;
using enum Control;
using Testing::InputStyle;
using Testing::Player;

namespace {

// An aim made by Briefly answers this many times; the 91st call throws Bored.
constexpr int SteeringPatience = 90;
/// By how many pixels a drop may miss.
constexpr float Tremble = 30;

constexpr std::array Styles{InputStyle::Mouse, InputStyle::Tap, InputStyle::Touch, InputStyle::Keyboard,
                            InputStyle::Gamepad};
constexpr std::array Positions{MousePosition, TouchPosition, SecondTouchPosition, PenPosition};
constexpr std::array FocusKeys{KeyUp, KeyDown, KeyLeft, KeyRight, KeyEnter, DpadDown, DpadRight, ButtonSouth};
constexpr std::array Shortcuts{KeyEscape, KeyP, Start, KeyC, ButtonNorth, KeyC, KeyX, Select, KeyTab, ButtonEast, KeyE};
// Beside common shapes there are a tall window, a very flat one and a single pixel, so that
// layouts also meet extreme proportions.
constexpr std::array<Vector2Int, 8> WindowSizes{
    {{1280, 720}, {1920, 1080}, {1680, 1050}, {2560, 1080}, {1024, 768}, {600, 1000}, {3840, 500}, {1, 1}}};
constexpr std::array FrameTimes{0.0F, 0.0001F, 0.05F, 0.1F, 0.7F, 30.0F};

/// The stick has been pushed for long enough without getting there.
struct Bored {};

// Makes an aim at a fixed pixel that loses patience. The count lives in the lambda, so each aim
// starts again from 0. The exception is what ends the steering, and Act catches it.
Player::Aim Briefly(Vector2 pixel) {
    return [pixel, frames = 0]() mutable {
        if (++frames > SteeringPatience) throw Bored();
        return pixel;
    };
}

// Walks the enum by number, which relies on its values running from 0 up to Count without a gap.
std::vector<Control> ControlsOfKind(ControlKind kind) {
    std::vector<Control> controls;
    for (int index = 0; index < static_cast<int>(Control::Count); ++index) {
        if (KindOf(static_cast<Control>(index)) == kind) controls.push_back(static_cast<Control>(index));
    }
    return controls;
}

// Takes a reading of zero as up and anything else as down, so the outcome depends on what earlier
// acts have left pressed.
void Flip(Control button) {
    Input::Queue(Input::Read(button) == Vector2{} ? ControlEvent::Press(button) : ControlEvent::Release(button));
}

}  // namespace

const char* Mischief::Act() {
    struct Kind {
        const char* name;
        void (Mischief::*act)();
        int weight;
    };
    // The weights must add up to TotalWeight. If they came to less, a high roll would pass the
    // last entry, and the search below would have no kind to return.
    static constexpr Kind Kinds[] = {{"drag", &Mischief::Drag, 9},
                                     {"fumble", &Mischief::Fumble, 7},
                                     {"grab", &Mischief::Grab, 10},
                                     {"drop", &Mischief::Drop, 8},
                                     {"prop", &Mischief::ClickAProp, 5},
                                     {"widget", &Mischief::ClickAWidget, 10},
                                     {"focus", &Mischief::StepTheFocus, 5},
                                     {"device", &Mischief::ChangeDevice, 5},
                                     {"button", &Mischief::FlipAButton, 5},
                                     {"mash", &Mischief::MashButtons, 4},
                                     {"pointer", &Mischief::MoveAPointer, 6},
                                     {"stick", &Mischief::TiltAStick, 2},
                                     {"scroll", &Mischief::Scroll, 1},
                                     {"pinch", &Mischief::Pinch, 1},
                                     {"shortcut", &Mischief::PressAShortcut, 8},
                                     {"replug", &Mischief::Replug, 1},
                                     {"resize", &Mischief::Resize, 1},
                                     {"stall", &Mischief::Stall, 5},
                                     {"wait", &Mischief::Wait, 7}};
    constexpr int TotalWeight = 100;

    int roll = _dice.Range(0, TotalWeight);
    // The roll is used up entry by entry, and the one that takes it below zero wins. A roll of 20
    // becomes 11 after "drag", 4 after "fumble" and -6 at "grab". The predicate changes the roll,
    // so it has to see the entries once each and in order.
    const Kind& kind = *std::ranges::find_if(Kinds, [&roll](const Kind& each) { return (roll -= each.weight) < 0; });
    try {
        std::invoke(kind.act, this);
    } catch (const Bored&) {
        // A target that steering cannot reach is no failure of the game. The act is simply
        // abandoned where it stands, and its own name gives way to this one.
        return "steer";
    }
    return kind.name;
}

void Mischief::CalmDown() {
    // Buttons and sticks are released whether they are down or not, so no record of earlier acts
    // is needed.
    for (const ControlKind kind : {ControlKind::Button, ControlKind::Stick}) {
        for (const Control control : ControlsOfKind(kind)) Input::Queue(ControlEvent::Release(control));
    }
    Screen::SetResolution(HeadlessWindow::DefaultSize, FullScreenMode::Windowed);
    // The releases are only queued and the window has just changed; this gives the game time to
    // respond to both before the caller goes on.
    _game.Run(0.25F);
}

void Mischief::Drag() {
    Grab();
    Drop();
}

void Mischief::Grab() {
    // Where the device cannot point, the focus is moved instead, so a whole Drag then steps the
    // focus twice.
    if (!CanPoint()) return StepTheFocus();
    // The dice are rolled first, even if there is no luggage. When there is none, the grab goes
    // for a person, like the other two in three.
    const bool luggage = _dice.OneIn(3) && !Stage::Active<Blocks::ObjectTile>().empty();
    Hand().Grab(Briefly(luggage ? PixelOfAny<Blocks::ObjectTile>() : PixelOfAny<People::MovableEntity>()));
}

void Mischief::Drop() {
    CanPoint() ? Hand().Drop(Briefly(PixelToDropAt())) : StepTheFocus();
}

void Mischief::ClickAProp() {
    CanPoint() ? Hand().Click(Briefly(PixelOfAny<InteractiveElements::InteractiveElement>())) : StepTheFocus();
}

void Mischief::ClickAWidget() {
    CanPoint() ? Hand().Click(Briefly(PixelOfAny<Selectable>())) : StepTheFocus();
}

// Uses the mouse whatever the current style is, so it can also cut in on another device.
void Mischief::Fumble() {
    Input::Queue(ControlEvent{MousePosition, PixelOfAny<Selectable>()});
    Input::Queue(ControlEvent::Press(MouseLeft));
    _game.Step();
    // The mouse button is already down and is only released here. Two shortcuts are therefore
    // pressed during the click and one after it, with no frame stepped in between.
    for (const Control control : {_dice.Pick(Shortcuts), _dice.Pick(Shortcuts), MouseLeft, _dice.Pick(Shortcuts)}) {
        if (control != MouseLeft) Input::Queue(ControlEvent::Press(control));
        Input::Queue(ControlEvent::Release(control));
    }
    _game.Step(_dice.Range(1, 6));
}

void Mischief::StepTheFocus() {
    for (int steps = _dice.Range(1, 5); steps > 0; --steps) Hand().Push(_dice.Pick(FocusKeys));
}

// The style changes at once, but the setting follows only in a menu. In a level the two may
// therefore disagree until a later change of device happens in a menu.
void Mischief::ChangeDevice() {
    _style = _dice.Pick(Styles);
    Hand().TakeUp();
    // The setting itself can only be changed in a menu, where nothing is held.
    if (Stage::IsMenuOpen()) Testing::Flag("tap-to-hold").SetValue(_style == InputStyle::Tap);
}

void Mischief::FlipAButton() {
    Flip(_dice.Pick(ControlsOfKind(ControlKind::Button)));
    _game.Step();
}

// All presses are queued before the first release and no frame is stepped until the end, so the
// buttons overlap. The same button may be drawn twice, and is then pressed and released twice.
void Mischief::MashButtons() {
    const std::vector<Control> buttons = ControlsOfKind(ControlKind::Button);
    std::vector<Control> down;
    for (int count = _dice.Range(2, 6); count > 0; --count) {
        down.push_back(_dice.OneIn(2) ? _dice.Pick(buttons) : _dice.Pick(Shortcuts));
        Input::Queue(ControlEvent::Press(down.back()));
    }
    for (const Control button : down) Input::Queue(ControlEvent::Release(button));
    _game.Step(_dice.Range(1, 4));
}

void Mischief::MoveAPointer() {
    const Control position = _dice.Pick(Positions);
    Input::Queue(ControlEvent{position, _dice.OneIn(2) ? AnyPixel() : PixelOfAny<People::MovableEntity>()});
    // The pen touches down on one such move and lifts on the next, so its strokes span several
    // acts.
    if (position == PenPosition) Flip(PenPress);
    _game.Step();
}

void Mischief::TiltAStick() {
    const Vector2 direction{_dice.Range(-1.0F, 1.0F), _dice.Range(-1.0F, 1.0F)};
    // The direction is brought to length 1 and then scaled by a factor from 0 to 1, which gives
    // slight tilts as well as full ones. The stick stays tilted after the wait.
    Input::Queue(
        ControlEvent{_dice.OneIn(4) ? RightStick : LeftStick, direction.Normalized() * _dice.Range(0.0F, 1.0F)});
    Wait();
}

void Mischief::Scroll() {
    Input::Queue(ControlEvent{MouseScroll, {0, _dice.Range(-20.0F, 20.0F)}});
    _game.Step();
}

void Mischief::Pinch() {
    for (const Control finger : {TouchPress, SecondTouchPress}) Input::Queue(ControlEvent::Press(finger));
    for (int frames = _dice.Range(2, 10); frames > 0; --frames) {
        const Vector2 pixel = AnyPixel();
        Input::Queue(ControlEvent{TouchPosition, pixel});
        // One time in four both fingers share a pixel, so that the distance between them is zero.
        Input::Queue(ControlEvent{SecondTouchPosition, _dice.OneIn(4) ? pixel : AnyPixel()});
        _game.Step();
    }
    // No step follows, so the game sees the fingers lift only when a later act steps it.
    for (const Control finger : {TouchPress, SecondTouchPress}) Input::Queue(ControlEvent::Release(finger));
}

void Mischief::PressAShortcut() {
    Hand().Push(_dice.Pick(Shortcuts));
}

void Mischief::Replug() {
    constexpr std::array<std::optional<GamepadKind>, 3> Pads{{{}, GamepadKind::Generic, GamepadKind::DualShock}};
    Input::Queue(GamepadEvent{_dice.Pick(Pads)});
    _game.Step();
}

void Mischief::Resize() {
    Screen::SetResolution(_dice.Pick(WindowSizes), FullScreenMode::Windowed);
    _game.Step();
}

void Mischief::Stall() {
    // Rolled in a statement of its own, because C++ leaves the order of function arguments open
    // and the two rolls could otherwise swap between compilers.
    const int frames = _dice.Range(1, 12);
    _game.Step(frames, _dice.Pick(FrameTimes));
}

void Mischief::Wait() {
    _game.Step(_dice.Range(1, 40));
}

// Mouse, tap and touch can point anywhere at any time. Keyboard and gamepad have to steer, which
// works only in play, with no menu open and nothing locked.
bool Mischief::CanPoint() const {
    const bool steers = _style == InputStyle::Keyboard || _style == InputStyle::Gamepad;
    return !steers || (!Stage::IsMenuOpen() && !Stage::IsLocked());
}

Vector2 Mischief::AnyPixel() {
    // A drag carries on outside the window.
    return Screen::Size() * Vector2{_dice.Range(-0.1F, 1.1F), _dice.Range(-0.1F, 1.1F)};
}

template <class T>
Vector2 Mischief::PixelOfAny() {
    std::vector<Vector2> pixels;
    // The aim is called right away, so this is where the candidate is now; one that moves on
    // afterwards is not followed.
    for (const T* candidate : Stage::Active<T>()) pixels.push_back(Player::At(candidate->Owner())());
    return PickInWindow(pixels);
}

// Outside a level, and one time in eight within it, any pixel will do. Otherwise seats, floor
// tiles and people go into one pool, so the kind with the most places in the window tends to be
// drawn most.
Vector2 Mischief::PixelToDropAt() {
    if (!Stage::IsInLevel() || _dice.OneIn(8)) return AnyPixel();
    std::vector<Vector2> pixels;
    const auto add = [&](const auto& places) {
        for (const Component* place : places) pixels.push_back(Stage::DropAim(place->Owner(), _style)());
    };
    add(Stage::Active<Seat>());
    add(Stage::Active<Blocks::FloorTile>());
    add(Stage::Active<People::MovableEntity>());
    // The shift is added after the check against the window, so a drop near the border may land
    // outside it.
    return PickInWindow(pixels) + Vector2{_dice.Range(-Tremble, Tremble), _dice.Range(-Tremble, Tremble)};
}

Vector2 Mischief::PickInWindow(std::vector<Vector2> pixels) {
    const Vector2 size = Screen::Size();
    // The borders themselves count as inside. If nothing is left, the answer is a random pixel,
    // which may lie up to a tenth of the window beyond its edge.
    std::erase_if(pixels, [size](Vector2 at) { return at.x < 0 || at.y < 0 || at.x > size.x || at.y > size.y; });
    return pixels.empty() ? AnyPixel() : _dice.Pick(pixels);
}

}  // namespace Playtest
