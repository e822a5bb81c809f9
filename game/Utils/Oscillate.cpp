/*
 * Swings an object to and fro in position and angle with two looping tween sequences. OnCreate
 * stores the rest pose and starts both; every target is computed from that stored pose, so calling
 * StartOscillation again restarts the motion without drift. OnDestroy ends the tweens.
 */
#include "game/Utils/Oscillate.h"

#include "engine/Motion/Tweens.h"
#include "engine/Scene/Fields.h"

namespace UI::Animations {

namespace Tweens = Engine::Tweens;

void Oscillate::Describe(Engine::Fields& fields) {
    fields.Optional("oscillation", _oscillation);
    fields.Optional("rotationAmount", _rotationAmount);
    fields.Optional("oscillationDuration", _oscillationDuration);
    fields.Optional("rotationDuration", _rotationDuration);
}

void Oscillate::StartOscillation() {
    // A sway of nothing would only pin the object down, against its anchors or whatever else moves it.
    if (_oscillation != Engine::Vector2{}) StartSwaying();
    if (_rotationAmount != 0) StartTurning();
}

void Oscillate::OnCreate() {
    // Read before StartOscillation moves the object, or the offset would become part of the rest
    // pose.
    _originalPosition = Owner().LocalPosition();
    _originalRotation = Owner().LocalRotation();
    StartOscillation();
}

void Oscillate::OnDestroy() {
    Tweens::KillAll(Owner());
}

void Oscillate::StartSwaying() {
    // Starts at the minus end, where the second leg finishes, so the loop closes without a jump.
    // Resting at x 10 with an oscillation of 3, it runs from 7 to 13 and back.
    Owner().SetLocalPosition(_originalPosition - _oscillation);
    _oscillationSequence.Kill();
    _oscillationSequence =
        Tweens::NewSequence(Owner())
            .Append(Tweens::LocalMove(Owner(), _originalPosition + _oscillation, _oscillationDuration))
            .Append(Tweens::LocalMove(Owner(), _originalPosition - _oscillation, _oscillationDuration))
            .SetEase(Engine::Ease::InOutSine)
            .LoopForever();
}

void Oscillate::StartTurning() {
    Owner().SetLocalRotation(_originalRotation + _rotationAmount);
    _rotationSequence.Kill();
    _rotationSequence =
        Tweens::NewSequence(Owner())
            .Append(Tweens::LocalRotate(Owner(), _originalRotation - _rotationAmount, _rotationDuration))
            .Append(Tweens::LocalRotate(Owner(), _originalRotation + _rotationAmount, _rotationDuration))
            .SetEase(Engine::Ease::InOutSine)
            .LoopForever();
}

}  // namespace UI::Animations
