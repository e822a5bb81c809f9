/*
 * Drives animators from taps and restored states. One listener mirrors _active into a bool
 * parameter and can go both ways; the other plays a state directly and ignores a request to switch
 * off. Both send their taps through SetActive, so a tap and a restore act on the animator alike.
 */
#include "game/InteractiveElements/AnimatorListeners.h"

#include "engine/Motion/Animator.h"
#include "engine/Motion/AnimatorId.h"
#include "engine/Scene/Fields.h"

namespace InteractiveElements {

namespace {

constexpr Engine::AnimatorId Open = "Open";
constexpr Engine::AnimatorId PlayState = "Base Layer.Play";

}  // namespace

void Animator2StatesInteractiveElementListener::Describe(Engine::Fields& fields) {
    InteractiveElementBinaryStateListener::Describe(fields);
    fields.Required("animator", _animator);
    fields.Optional("isOpenDefault", _isOpenDefault);
}

void Animator2StatesInteractiveElementListener::OnEnable() {
    // An animator forgets its parameters while it is switched off.
    if (_hasStarted) _animator->SetBool(Open, _active);
}

void Animator2StatesInteractiveElementListener::OnStart() {
    _hasStarted = true;
    if (_isOpenDefault) SetActive(true);
}

void Animator2StatesInteractiveElementListener::SetActive(bool active) {
    _active = active;
    _animator->SetBool(Open, active);
}

void AnimatorInteractiveElementListener::Describe(Engine::Fields& fields) {
    InteractiveElementBinaryStateListener::Describe(fields);
    fields.Required("animator", _animator);
    fields.Optional("playJustOnce", _playJustOnce);
}

void AnimatorInteractiveElementListener::PlayAnimation() {
    // Without _playJustOnce, Active() stays false and each tap plays again. With it, taps after
    // the first stop here.
    if (!Active()) SetActive(true);
}

void AnimatorInteractiveElementListener::SetActive(bool active) {
    if (!active) return;
    _active = true;
    _animator->Play(PlayState);
}

}  // namespace InteractiveElements
