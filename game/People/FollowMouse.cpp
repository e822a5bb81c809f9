/*
 * Leans the eyes and the face a set distance towards the pointer, each from the rest position
 * noted in OnCreate. Each update turns the pointer into a world point and calls Lean for the three
 * parts, with a distance of its own for the face. StopFollow disables the component and puts the
 * parts straight back to rest.
 */
#include "game/People/FollowMouse.h"

#include "engine/Core/Time.h"
#include "engine/Graphics/Camera.h"
#include "engine/Input/InputAction.h"
#include "engine/Scene/Fields.h"

namespace People {

void FollowMouse::Describe(Engine::Fields& fields) {
    fields.Optional("maxDistance", _maxDistance);
    fields.Optional("speed", _speed);
    fields.Required("pointerPosition", _pointerPosition);
    fields.Required("leftEyeTransform", _leftEyeTransform);
    fields.Required("rightEyeTransform", _rightEyeTransform);
    fields.Optional("faceDistanceMultiplier", _faceDistanceMultiplier);
}

void FollowMouse::StopFollow() {
    SetEnabled(false);
    // A figure on a hidden screen may be given its face before it was ever shown.
    if (!_knowsRestPositions) return;
    _leftEyeTransform->SetLocalPosition(_leftEyeOriginalLocalPos);
    _rightEyeTransform->SetLocalPosition(_rightEyeOriginalLocalPos);
    Owner().SetLocalPosition(_faceOriginalLocalPos);
}

void FollowMouse::OnCreate() {
    _leftEyeOriginalLocalPos = _leftEyeTransform->LocalPosition();
    _rightEyeOriginalLocalPos = _rightEyeTransform->LocalPosition();
    _faceOriginalLocalPos = Owner().LocalPosition();
    _knowsRestPositions = true;
}

void FollowMouse::OnUpdate() {
    // Looked up again on each update until there is a main camera; before that nothing leans.
    if (!_cam) _cam = Engine::Camera::Main();
    if (!_cam) return;
    _mousePos = _cam->ScreenToWorldPoint(_pointerPosition->Value());
    Lean(*_leftEyeTransform, _leftEyeOriginalLocalPos, _maxDistance);
    Lean(*_rightEyeTransform, _rightEyeOriginalLocalPos, _maxDistance);
    Lean(Owner(), _faceOriginalLocalPos, _maxDistance * _faceDistanceMultiplier);
}

void FollowMouse::Lean(Engine::SceneObject& part, Engine::Vector2 restPosition, float distance) const {
    // The lean has its full length however near the pointer is: with a distance of 0.03 and the
    // pointer straight to the right, the target lies 0.03 to the right of rest.
    const Engine::Vector2 target = restPosition + (_mousePos - part.Position()).Normalized() * distance;
    // Caps the step so that parts glide: at speed 1 and a frame of 0.02 seconds, they move 0.02 at
    // most.
    part.SetLocalPosition(Engine::MoveTowards(part.LocalPosition(), target, _speed * Engine::Time::Delta()));
}

}  // namespace People
