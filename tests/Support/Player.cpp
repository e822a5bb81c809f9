/*
 * Acts out a person's input in one of several styles. Each action queues control events and, as a
 * rule, steps the app so that the game handles them frame by frame. An Aim is a function that
 * yields a screen position, asked again while the pointer is under way, so a moving target is
 * followed. Reach brings the pointer there by sliding, steering or placing a finger, and
 * SetPointerButton then presses or releases. Where no software pointer is active, a widget can be
 * clicked by moving the focus instead.
 */
#include "tests/Support/Player.h"

#include <map>

#include "engine/Graphics/Camera.h"
#include "engine/Input/Gamepad.h"
#include "engine/Input/Input.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Widgets/Canvas.h"
#include "engine/Widgets/EventSystem.h"
#include "engine/Widgets/RectTransform.h"

namespace Testing {

using namespace Engine;

namespace {

constexpr int SlideFrames = 6;
constexpr float LongPressSeconds = 0.25F;
constexpr int MaxSteeringFrames = 1200;
/// The stick eases off within this many pixels of its target.
constexpr float BrakingDistance = 40;
constexpr float NearEnough = 3;
constexpr int MaxFocusSteps = 100;
constexpr std::array<Vector2, 4> Directions{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};

void SetButton(Control button, bool down) {
    Input::Queue(down ? ControlEvent::Press(button) : ControlEvent::Release(button));
}

/// Keys have one speed, so an axis is let go once another step would overshoot by more than it gains.
Vector2 KeysTowards(Vector2 way, float stepLength) {
    // With steps of 10 pixels the slack is 6: at 5 pixels to go, another step would end 5 beyond
    // and gain nothing, so the key is let go. Small steps fall back to NearEnough.
    const float slack = std::max(NearEnough, 0.6F * stepLength);
    return {std::abs(way.x) > slack ? way.x : 0, std::abs(way.y) > slack ? way.y : 0};
}

Vector2 StickTowards(Vector2 way) {
    // Dividing by the larger of the two gives full tilt from 40 pixels on and less when closer: 20
    // pixels give a tilt of 0.5. Within 3 pixels the stick rests.
    return way.Length() < NearEnough ? Vector2{} : way / std::max(way.Length(), BrakingDistance);
}

}  // namespace

Player::Aim Player::OnScreen(Vector2 pixel) {
    return [pixel] { return pixel; };
}

Player::Aim Player::InWorld(Vector2 point) {
    // Converts at each call, so camera movement is taken into account.
    return [point] { return Camera::Main()->WorldToScreenPoint(point); };
}

Player::Aim Player::At(const SceneObject& object, Vector2 offset) {
    // Prefers the centre of a widget's rectangle, then that of the first collider, then the
    // object's own position. The offset is added before the conversion, so it is in world units,
    // not pixels.
    return [object = Ref<const SceneObject>(object), offset] {
        const auto* canvas = object->GetComponentInParent<Canvas>();
        const Ref<Camera> camera = canvas ? canvas->GetCamera() : Camera::Main();
        Vector2 point = object->Position();
        if (const auto* rect = object->GetComponent<RectTransform>()) {
            point = rect->WorldRect().Center();
        } else if (const auto colliders = object->GetComponentsInChildren<Collider2D>(); !colliders.empty()) {
            point = colliders.front()->Center();
        }
        return camera->WorldToScreenPoint(point + offset);
    };
}

void Player::TakeUp() {
    // The gamepad has to be announced before its first button is pushed.
    if (_style == InputStyle::Gamepad && !Gamepad::Current()) Input::Queue(GamepadEvent{GamepadKind::Generic});
    // Each of these is a sign of life that means nothing to the game.
    switch (_style) {
        case InputStyle::Keyboard:
            return Push(Control::KeyShift);
        case InputStyle::Gamepad:
            return Push(Control::RightStickPress);
        case InputStyle::Touch:
            return Click(OnScreen({1, 1}));
        default:
            return Push(Control::MouseRight);
    }
}

void Player::PointAt(const Aim& aim) {
    Reach(aim);
    // Steering can return with a key or the stick still held, which would carry the pointer on
    // past its target.
    HoldDirection({});
    _app.Step();
}

void Player::Click(const Aim& aim) {
    Reach(aim);
    SetPointerButton(true);
    SetPointerButton(false);
}

void Player::Click(const SceneObject& widget) {
    // The pointer is used unless the style steers and no software pointer is active; only then
    // does the focus have to travel to the widget.
    if (!IsSteering() || Input::IsSoftwarePointerActive()) return Click(At(widget));
    StepFocusTo(widget);
    Push(PointerButton());
}

void Player::Grab(const Aim& aim) {
    // In this style grabbing and dropping are a full click each, with nothing held in between.
    if (_style == InputStyle::Tap) return Click(aim);
    Reach(aim);
    SetPointerButton(true);
    // The finger rests before it moves, so that the touch can count as a long press.
    if (_style == InputStyle::Touch) _app.Run(LongPressSeconds);
}

void Player::Drop(const Aim& aim) {
    if (_style == InputStyle::Tap) return Click(aim);
    Reach(aim);
    SetPointerButton(false);
}

void Player::Drag(const Aim& from, const Aim& to) {
    Grab(from);
    Drop(to);
}

void Player::Push(Control button) {
    // Press and release get a frame each, so the game sees the button down before it comes up.
    for (const bool down : {true, false}) {
        SetButton(button, down);
        _app.Step();
    }
}

Control Player::PointerButton() const {
    switch (_style) {
        case InputStyle::Touch:
            return Control::TouchPress;
        case InputStyle::Keyboard:
            return Control::KeySpace;
        case InputStyle::Gamepad:
            return Control::ButtonSouth;
        default:
            return Control::MouseLeft;
    }
}

void Player::SetPointerButton(bool down) {
    // Lets go of any steering left over from Reach, so the pointer stands still while the button
    // changes.
    HoldDirection({});
    SetButton(PointerButton(), down);
    _app.Step();
}

void Player::Reach(const Aim& aim) {
    if (IsSteering()) return Steer(aim);
    if (_style != InputStyle::Touch) return Slide(Control::MousePosition, aim);
    // A finger that is already down slides, as in a drag. Otherwise the position is only queued,
    // without a step, and the press that follows lands there directly.
    if (Input::Read(Control::TouchPress) != Vector2{}) return Slide(Control::TouchPosition, aim);
    Input::Queue(ControlEvent{Control::TouchPosition, aim()});
}

void Player::Slide(Control position, const Aim& aim) {
    const Vector2 start = Input::Read(position);
    for (int frame = 1; frame <= SlideFrames; ++frame) {
        // The start is fixed but the aim is asked anew each frame. The last fraction is 6/6, so
        // the slide ends exactly on the target.
        Input::Queue(ControlEvent{position, Lerp(start, aim(), static_cast<float>(frame) / SlideFrames)});
        _app.Step();
    }
}

void Player::Steer(const Aim& aim) {
    // No step has been measured yet, so the first check uses the smallest slack. Later ones use
    // how far the pointer really moved in the last frame.
    float stepLength = 0;
    for (int frame = 0; frame < MaxSteeringFrames; ++frame) {
        const Vector2 pointer = Input::Read(Control::VirtualMousePosition);
        const Vector2 way = aim() - pointer;
        const Vector2 direction = _style == InputStyle::Keyboard ? KeysTowards(way, stepLength) : StickTowards(way);
        if (direction == Vector2{}) return;
        HoldDirection(direction);
        _app.Step();
        stepLength = Distance(pointer, Input::Read(Control::VirtualMousePosition));
        // Against the screen's edge, this is as near as it gets.
        if (stepLength < 0.1F && Input::IsSoftwarePointerActive()) return;
    }
    // Reached when the frames run out, for instance because the target keeps moving away.
    throw std::runtime_error("The pointer cannot be steered to its target");
}

void Player::HoldDirection(Vector2 direction) const {
    if (_style == InputStyle::Gamepad) Input::Queue(ControlEvent{Control::LeftStick, direction});
    if (_style != InputStyle::Keyboard) return;
    // Sets all four keys each time, so a zero direction releases whatever was held.
    SetButton(Control::KeyUp, direction.y > 0);
    SetButton(Control::KeyDown, direction.y < 0);
    SetButton(Control::KeyLeft, direction.x < 0);
    SetButton(Control::KeyRight, direction.x > 0);
}

void Player::StepFocusTo(const SceneObject& widget) {
    // From each widget: the direction tried least often, and of those the one that points most at the target.
    std::map<const SceneObject*, std::array<int, Directions.size()>> tries;
    for (int step = 0; step < MaxFocusSteps; ++step) {
        const SceneObject* focus = EventSystem::Current()->Selected();
        if (focus == &widget) return;
        // Without a focus there is no direction to prefer, so the number of tries alone decides,
        // and a tie goes to the first entry, up.
        const Vector2 way = focus ? (At(widget)() - At(*focus)()).Normalized() : Vector2{};
        auto& tried = tries[focus];
        // Pairs compare their first part first, so fewer tries beat a better direction. With the
        // target to the right, right is tried first; if the focus comes back to this widget, right
        // stands at -1 and the three untried directions go before it. This leads around dead ends
        // and loops.
        const auto appeal = [&](std::size_t i) { return std::pair(-tried[i], Dot(Directions[i], way)); };
        const std::size_t best = std::ranges::max({0U, 1U, 2U, 3U}, {}, appeal);
        ++tried[best];
        // Returning to neutral for a frame makes the next step a fresh press rather than a held
        // one.
        for (const Vector2 direction : {Directions[best], Vector2{}}) {
            HoldDirection(direction);
            _app.Step();
        }
    }
    throw std::runtime_error("The focus cannot be moved to " + widget.Path());
}

}  // namespace Testing
