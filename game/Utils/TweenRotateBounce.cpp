/*
 * Rocks an object around its starting angle: one lean to the left, then an endless swing between
 * right and left. OnStart stores the angles and starts the motion; later enables start it again
 * through StartRotation.
 */
#include "game/Utils/TweenRotateBounce.h"

#include "engine/Motion/Tweens.h"
#include "engine/Scene/Fields.h"

namespace UI::Animations {

namespace Tweens = Engine::Tweens;

void TweenRotateBounce::Describe(Engine::Fields& fields) {
    fields.Required("duration", _duration);
    fields.Required("angleAmount", _angleAmount);
}

void TweenRotateBounce::StartRotation() {
    // OnEnable can come before OnStart has stored the angles, and a second call must not start a
    // second lean.
    if (!_ready || _active) return;
    _active = true;
    // Half the time for half the way: with 10 degrees, 10 in the lean, then 20 per full swing.
    _initalRotation = Tweens::LocalRotate(Owner(), _leftRotation, _duration / 2)
                          .SetEase(Engine::Ease::InOutSine)
                          .OnComplete(this, &TweenRotateBounce::StartRotationLoop);
}

void TweenRotateBounce::StartRotationLoop() {
    _rotationSequence = Tweens::NewSequence(Owner())
                            .Append(Tweens::LocalRotate(Owner(), _rightRotation, _duration))
                            .Append(Tweens::LocalRotate(Owner(), _leftRotation, _duration))
                            .SetEase(Engine::Ease::InOutSine)
                            .LoopForever();
}

void TweenRotateBounce::OnStart() {
    _originalEulerAngles = Owner().LocalRotation();
    _rightRotation = _originalEulerAngles - _angleAmount;
    _leftRotation = _originalEulerAngles + _angleAmount;
    _ready = true;
    StartRotation();
}

void TweenRotateBounce::OnDisable() {
    // Before OnStart the stored angle is still 0 and would overwrite the object's own.
    if (_ready) Owner().SetLocalRotation(_originalEulerAngles);
    Tweens::KillAll(Owner());
    _active = false;
}

}  // namespace UI::Animations
