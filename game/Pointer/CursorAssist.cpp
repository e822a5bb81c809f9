/*
 * Pulls the pointer onto a nearby element once the virtual mouse handler reports that movement has
 * stopped. The start signal records where and when the movement began; the stop signal uses both
 * to choose a target through the repository, then starts a routine that moves the mouse there over
 * several frames. The element chosen last is kept between stops, because a flick must not pick it
 * again.
 */
#include "game/Pointer/CursorAssist.h"

#include "engine/Core/Time.h"
#include "engine/Graphics/Camera.h"
#include "engine/Input/InputAction.h"
#include "engine/Scene/Fields.h"
#include "game/Events/Variables.h"
#include "game/MovePerson/MovePeopleMode.h"
#include "game/Pointer/CursorAssistElement.h"
#include "game/Pointer/VirtualMouseHandler.h"
#include "game/Utils/Locators.h"

namespace Pointer {

using namespace Engine;

namespace {

constexpr float LongestFlick = 0.25F;
constexpr float FlickConeDegrees = 25;

}  // namespace

void CursorAssist::Describe(Fields& fields) {
    fields.Required("virtualMouseHandler", _virtualMouseHandler);
    fields.Required("movePeopleMode", _movePeopleMode);
    fields.Optional("moveBlocksPeopleMode", _moveBlocksPeopleMode);
    fields.Required("cursorAssistElementRepository", _cursorAssistElementRepository);
    fields.Required("mainCameraLocator", _mainCameraLocator);
    fields.Required("pointerPosition", _pointerPosition);
    fields.Required("cursorAssist", _cursorAssist);
    fields.Optional("minDistance", _minDistance);
    fields.Optional("minDistanceAutoAim", _minDistanceAutoAim);
    fields.Optional("lerpTime", _lerpTime);
}

void CursorAssist::OnEnable() {
    _virtualMouseHandler->StartMoving.Register(this, &CursorAssist::OnStartMoving);
    _virtualMouseHandler->StopMoving.Register(this, &CursorAssist::OnStopMoving);
}

void CursorAssist::OnStart() {
    // OnDisable leaves this registration in place: the setting switches the whole owner off, and
    // the same signal has to switch it on again.
    _cursorAssist->ValueChanged()->Register(this, &CursorAssist::CursorAssistEnabled);
    CursorAssistEnabled(_cursorAssist->Value());
}

void CursorAssist::OnDisable() {
    _virtualMouseHandler->StartMoving.UnRegister(this);
    _virtualMouseHandler->StopMoving.UnRegister(this);
}

void CursorAssist::CursorAssistEnabled(bool enabled) {
    Owner().SetActive(enabled);
}

bool CursorAssist::IsPersonSelected() const {
    return _movePeopleMode->IsPersonSelected() || (_moveBlocksPeopleMode && _moveBlocksPeopleMode->IsPersonSelected());
}

void CursorAssist::OnStartMoving() {
    _initialPosition = _pointerPosition->Value();
    _timeToStartMoving = Time::UnscaledNow();
    // A glide still under way would fight the player for the pointer.
    StopAllRoutines();
}

void CursorAssist::OnStopMoving(bool fastMove) {
    if (IsPersonSelected()) return;
    _lastFocusedElement = FindTarget(fastMove);
    if (!_lastFocusedElement) return;
    const Vector2 target = _cursorAssistElementRepository->PositionOf(*_lastFocusedElement);
    // The target's screen point is worked out once, so the glide does not follow an element that
    // moves meanwhile.
    StartRoutine(MoveToPosition(_mainCameraLocator->Camera()->WorldToScreenPoint(target), _pointerPosition->Value()));
}

CursorAssistElement* CursorAssist::FindTarget(bool fastMove) const {
    const Camera& camera = *_mainCameraLocator->Camera();
    const Vector2 pointer = _pointerPosition->Value();
    const Vector2 point = camera.ScreenToWorldPoint(pointer);
    // A fast move that took 0.3 seconds is no flick and goes straight to the nearest element.
    if (fastMove && Time::UnscaledNow() - _timeToStartMoving < LongestFlick) {
        CursorAssistElement* aimedAt = _cursorAssistElementRepository->GetClosestElementInDirection(
            point, pointer - _initialPosition, camera.ScreenToWorldPoint(_initialPosition), _minDistanceAutoAim,
            FlickConeDegrees, _lastFocusedElement.Get());
        if (aimedAt) return aimedAt;
    }
    return _cursorAssistElementRepository->GetClosestElement(point, _minDistance);
}

Routine CursorAssist::MoveToPosition(Vector2 finalPosition, Vector2 mousePosition) {
    // With a _lerpTime of 1, the pointer is a quarter of the way after 0.25 seconds; with 0 the
    // loop is skipped, so nothing is divided by zero.
    for (float elapsed = 0; elapsed < _lerpTime; elapsed += Time::UnscaledDelta()) {
        _virtualMouseHandler->MoveMouse(Lerp(mousePosition, finalPosition, elapsed / _lerpTime));
        co_await NextFrame{};
    }
    // The loop ends before the fraction reaches 1, so this step lands exactly on the target.
    _virtualMouseHandler->MoveMouse(finalPosition);
}

}  // namespace Pointer
