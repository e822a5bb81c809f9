/*
 * Runs the camera through a dialog. Opening one zooms in, stops the following and holds the
 * vehicle; each focus event then pans towards a speaker. Closing zooms out and pans back to the
 * remembered position, and only the arrival there frees the camera and the vehicle. Zoom and pan
 * run as separate tweens, and each new one replaces its predecessor.
 */
#include "game/CameraUtils/DialogCamera.h"

#include "engine/Graphics/Camera.h"
#include "engine/Motion/Tweens.h"
#include "engine/Scene/Fields.h"
#include "game/CameraUtils/SmoothCameraFollow.h"
#include "game/Events/Variables.h"
#include "game/Utils/Locators.h"

namespace CameraUtils {

using namespace Engine;

void DialogCamera::Describe(Fields& fields) {
    fields.Required("camera", _camera);
    fields.Optional("smoothCameraFollow", _smoothCameraFollow);
    fields.Required("uiCameraLocator", _uiCameraLocator);
    fields.Required("dialogOpenedChanged", _dialogOpenedChanged);
    fields.Required("newFocusedPositionEvent", _newFocusedPositionEvent);
    fields.Required("canMoveBus", _canMoveBus);
    fields.Required("completeRound", _completeRound);
    fields.Required("moveDistance", _moveDistance);
    fields.Optional("zoomLevel", _zoomLevel);
    fields.Optional("transitionDuration", _transitionDuration);
    fields.Optional("focusPositionOffset", _focusPositionOffset);
}

void DialogCamera::OnEnable() {
    _completeRound->Register(this, &DialogCamera::CompleteRound);
    _dialogOpenedChanged->Register(this, &DialogCamera::DialogOpenedChanged);
    _newFocusedPositionEvent->Register(this, &DialogCamera::NewFocusedPosition);
    // The size to return to is read here, so it must already have been set; CreationOrders places
    // this component after the one that sizes the camera.
    _defaultZoomLevel = _camera->Size();
    _canMoveBus->SetValue(true);
}

void DialogCamera::OnDisable() {
    _completeRound->UnRegister(this);
    _dialogOpenedChanged->UnRegister(this);
    _newFocusedPositionEvent->UnRegister(this);
}

void DialogCamera::DialogOpenedChanged(bool open) {
    // A repeated message must not restart the tweens or the way back.
    if (open == _dialogOpen) return;
    _dialogOpen = open;
    ZoomTo(open ? _zoomLevel : _defaultZoomLevel);
    if (!open) {
        // The release hangs on this tween alone: if a new dialog kills it first, the vehicle stays
        // held.
        MoveTo(_originalPosition).OnComplete(this, [this] { SetFree(true); });
        return;
    }
    // A camera still on its way back from the last dialog is not where it belongs, and its arrival would release
    // the vehicle in the middle of this one.
    if (!_moveTween.IsActive()) _originalPosition = _camera->Owner().Position();
    // Must follow the test above, since a killed tween no longer counts as active and a halfway
    // position would be remembered.
    _moveTween.Kill();
    SetFree(false);
}

void DialogCamera::NewFocusedPosition(Vector2 focus) {
    if (!_dialogOpen) return;
    // Only a focus above y = 0 is raised further. With an offset of (0.1, 0.5), a focus at (-2, 3)
    // adds 0.2 + 1.5 = 1.7, and taking the absolute x treats left and right alike.
    const float correction = focus.y > 0 ? Dot({std::abs(focus.x), focus.y}, _focusPositionOffset) : 0;
    // Measured from the remembered position and not the current one, so a change of speakers
    // cannot carry the camera further than `_moveDistance` from where it began.
    MoveTo(MoveTowards(_originalPosition, focus + Vector2{0, correction}, _moveDistance));
}

void DialogCamera::CompleteRound() {
    // During a dialog the zoom is left alone, as closing it restores the default anyway.
    if (!_dialogOpen) ZoomTo(_defaultZoomLevel);
}

void DialogCamera::ZoomTo(float size) {
    const auto restart = [&](Tween& tween, Camera& camera) {
        // Two running tweens would otherwise both write the same camera's size.
        tween.Kill();
        tween =
            Tweens::To(camera, &Camera::Size, &Camera::SetSize, size, _transitionDuration).SetEase(Ease::InOutCubic);
    };
    restart(_camZoomLevelTween, *_camera);
    restart(_uiCamZoomLevelTween, *_uiCameraLocator->Camera());
}

Tween DialogCamera::MoveTo(Vector2 position) {
    _moveTween.Kill();
    _moveTween = Tweens::Move(_camera->Owner(), position, _transitionDuration).SetEase(Ease::InOutCubic);
    return _moveTween;
}

void DialogCamera::SetFree(bool free) {
    // Following would work against the pan, so it is off while the tweens own the position.
    if (_smoothCameraFollow) _smoothCameraFollow->SetEnabled(free);
    _canMoveBus->SetValue(free);
}

}  // namespace CameraUtils
