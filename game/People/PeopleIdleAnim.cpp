/*
 * Sways a body from side to side with endless tweens and lets a bob of body and head join in
 * later. OnStart stores the rest pose and draws the swing time, and only then can StartAnimations
 * do anything. StartAnimations sets the body at one end of the sway, starts the loops and launches
 * StartBobbing, which waits before adding its own. StopAnimations ends all of it and restores the
 * stored pose.
 */
#include "game/People/PeopleIdleAnim.h"

#include "engine/Core/Random.h"
#include "engine/Motion/Tweens.h"
#include "engine/Scene/Fields.h"

namespace People {
namespace {

namespace Tweens = Engine::Tweens;

// In swings: how long the bob trails the sway, and the head trails the bob.
constexpr float BobDelay = 0.55F;
constexpr float FaceDelay = 0.15F;

}  // namespace

void PeopleIdleAnim::Describe(Engine::Fields& fields) {
    fields.Required("bodyTransform", _bodyTransform);
    fields.Required("faceTransform", _faceTransform);
    fields.Optional("originalRotationAnimDuration", _originalRotationAnimDuration);
    fields.Optional("randomRangeNorm", _randomRangeNorm);
    fields.Optional("rotationAmount", _rotationAmount);
    fields.Optional("movementAmountX", _movementAmountX);
    fields.Optional("scaleAmount", _scaleAmount);
}

void PeopleIdleAnim::StartAnimations() {
    // There is no rest pose to sway around before the start, which begins the sway itself.
    if (!_hasStarted) return;
    // Without this a second call would stack new loops on the running ones. On the first start it
    // returns at once, as the flag begins as true.
    StopAnimations();
    _animationsStopped = false;

    Engine::SceneObject& body = *_bodyTransform;
    const float swing = _rotationAnimDuration;
    // The body starts where each loop ends, so the repeat has no jump. With the default amounts
    // the rotation goes 1, -1, 1 while x goes -0.01, 0.01, -0.01.
    body.SetLocalRotation(_rotationAmount);
    body.SetLocalPosition({-_movementAmountX, _bodyRestPosition.y});
    LoopBetween(Tweens::LocalRotate(body, -_rotationAmount, swing), Tweens::LocalRotate(body, _rotationAmount, swing));
    LoopBetween(Tweens::LocalMoveX(body, _movementAmountX, swing), Tweens::LocalMoveX(body, -_movementAmountX, swing));
    StartRoutine(StartBobbing());
}

void PeopleIdleAnim::StopAnimations() {
    if (_animationsStopped) return;
    _animationsStopped = true;
    // Tweens and routine must end before the pose is restored: a live tween would overwrite it,
    // and a waiting routine would still add the bob.
    Tweens::KillAll(*_bodyTransform);
    StopAllRoutines();
    _bodyTransform->SetLocalPosition(_bodyRestPosition);
    _bodyTransform->SetLocalRotation(_bodyRestRotation);
    _bodyTransform->SetLocalScale(_bodyRestScale);
    _faceTransform->SetLocalPosition(_faceRestPosition);
}

void PeopleIdleAnim::OnStart() {
    _bodyRestPosition = _bodyTransform->LocalPosition();
    _bodyRestRotation = _bodyTransform->LocalRotation();
    _bodyRestScale = _bodyTransform->LocalScale();
    _faceRestPosition = _faceTransform->LocalPosition();
    // The defaults 0.9 and 0.1 give a swing of 0.81 to 0.99 seconds, so characters side by side do
    // not move in step.
    _rotationAnimDuration =
        _originalRotationAnimDuration * Engine::Random::Range(1 - _randomRangeNorm, 1 + _randomRangeNorm);
    _hasStarted = true;
    StartAnimations();
}

void PeopleIdleAnim::OnDestroy() {
    if (_bodyTransform) Tweens::KillAll(*_bodyTransform);
}

Engine::Routine PeopleIdleAnim::StartBobbing() {
    // For a swing of 0.9 seconds the body bobs after 0.495 seconds, and the head 0.135 seconds
    // later.
    co_await Engine::Seconds{_rotationAnimDuration * BobDelay};
    // Wider and lower: a rest scale of (1, 1) with an amount of (0.02, 0.03) gives (1.02, 0.97).
    const Engine::Vector2 squashed = _bodyRestScale + Engine::Vector2{_scaleAmount.x, -_scaleAmount.y};
    LoopBetween(Tweens::Scale(*_bodyTransform, squashed, _rotationAnimDuration / 2),
                Tweens::Scale(*_bodyTransform, _bodyRestScale, _rotationAnimDuration / 2));
    Bob(*_bodyTransform, _bodyRestPosition.y);

    co_await Engine::Seconds{_rotationAnimDuration * FaceDelay};
    Bob(*_faceTransform, _faceRestPosition.y);
}

// Every loop belongs to the body, so that one call ends them all.
void PeopleIdleAnim::LoopBetween(Engine::Tween there, Engine::Tween back) const {
    Tweens::NewSequence(*_bodyTransform)
        .Append(there.SetEase(Engine::Ease::InOutSine))
        .Append(back.SetEase(Engine::Ease::InOutSine))
        .LoopForever();
}

void PeopleIdleAnim::Bob(Engine::SceneObject& part, float restY) const {
    // Half a swing down and half a swing up make one bob per swing. With a rest height of 0.5 and
    // an amount of 0.01, the part dips to 0.48.
    LoopBetween(Tweens::LocalMoveY(part, restY - 2 * _movementAmountX, _rotationAnimDuration / 2),
                Tweens::LocalMoveY(part, restY, _rotationAnimDuration / 2));
}

}  // namespace People
