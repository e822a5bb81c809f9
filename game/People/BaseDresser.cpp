/*
 * Keeps the animator's flag in step with the face state and ties the resting behaviours to it.
 * SetFaceState clears the old flag, changes the state and sets the new flag; entering Regular
 * starts pointer following and blinking, and leaving it stops both. OnEnable enters the current
 * state again, and OnStart draws a random animation speed. Apart from faces, SetTraitOption builds
 * worn objects and hands them to the caller, keeping no hold on them itself.
 */
#include "game/People/BaseDresser.h"

#include "engine/Core/Random.h"
#include "engine/Data/Template.h"
#include "engine/Motion/Animator.h"
#include "engine/Motion/ParticleSystem.h"
#include "engine/Scene/Fields.h"
#include "game/People/FollowMouse.h"
#include "game/People/PeopleConfig.h"

namespace People {
namespace {

Engine::SceneObject* MakeUnder(Engine::Ref<Engine::Template> content, Engine::Ref<Engine::SceneObject> parent) {
    return content ? &content->Instantiate(parent.Get()) : nullptr;
}

}  // namespace

void TraitElements::Destroy() const {
    for (const auto& element : {main, nose, back}) {
        if (element) element->Destroy();
    }
    // This ref is to the component, so the object that carries it is reached through Owner.
    if (particles) particles->Owner().Destroy();
}

void BaseDresser::Describe(Engine::Fields& fields) {
    fields.Required("peopleConfig", _peopleConfig);
    fields.Required("faceAnimator", _faceAnimator);
    fields.Required("followMouse", _followMouse);
    fields.Required("traitParent", _traitParent);
    fields.Required("traitNoseParent", _traitNoseParent);
    fields.Required("traitBackParent", _traitBackParent);
    fields.Required("minSpeed", _minSpeed);
    fields.Required("maxSpeed", _maxSpeed);
    fields.Required("minBlinkTime", _minBlinkTime);
    fields.Required("maxBlinkTime", _maxBlinkTime);
    fields.Optional("currentState", _currentState);
    fields.Optional("happyChosen", _happyChosen);
}

void BaseDresser::SetFaceState(FaceState state) {
    if (IsShowing(state)) return SetElements();
    // Needs the old `_currentState` to know which flag to clear, so it comes before the
    // assignment. SetElements, too, still sees the old state.
    LeaveState();
    SetElements();
    _currentState = state;
    EnterState();
}

Engine::AnimatorId BaseDresser::GetCurrentHash() const {
    if (_currentState == FaceState::Happy) return _happyChosen;
    if (_currentState == FaceState::Happy_D) return _happyChosen + "_D";
    // Every other flag is named after its state.
    static constexpr auto Names = NamesOf(FaceState{});
    const auto index = static_cast<std::size_t>(_currentState);
    // The names have to keep the enum's order: TalkHappy is 6 and gives Names[6]. A value past the
    // end falls back to Regular.
    return index < Names.size() ? Names[index] : Names.front();
}

TraitElements BaseDresser::SetTraitOption(const TraitOption& option) const {
    TraitElements elements;
    elements.main = MakeUnder(option.MainContent, _traitParent);
    elements.nose = MakeUnder(option.NoseContent, _traitNoseParent);
    elements.back = MakeUnder(option.MainContentBack, _traitBackParent);
    if (const Engine::SceneObject* effect = MakeUnder(option.Particles, _traitParent))
        elements.particles = effect->GetComponent<Engine::ParticleSystem>();
    return elements;
}

// The animator forgets its flags while it is off, so a character that comes back sets its face again.
void BaseDresser::OnEnable() {
    EnterState();
}

void BaseDresser::OnStart() {
    _faceAnimator->SetFloat(_speedHash, Engine::Random::Range(_minSpeed, _maxSpeed));
    _faceAnimator->SetBool(GetCurrentHash(), true);
    // EnterState does not stop the follower, so a face that starts in another state than Regular
    // has to do it here.
    if (_currentState != FaceState::Regular) _followMouse->StopFollow();
}

// A held face stands for its everyday twin, so that a re-scoring does not interrupt a dialog's smile.
bool BaseDresser::IsShowing(FaceState state) const {
    // This works one way only: asking for Happy_D while Happy is showing does change the state.
    return state == _currentState || (state == FaceState::Happy && _currentState == FaceState::Happy_D) ||
           (state == FaceState::TalkHappy && _currentState == FaceState::TalkHappy_D);
}

void BaseDresser::LeaveState() {
    _faceAnimator->SetBool(GetCurrentHash(), false);
    if (_currentState != FaceState::Regular) return;
    _followMouse->StopFollow();
    _blinkRoutine.Stop();
}

void BaseDresser::EnterState() {
    _faceAnimator->SetBool(GetCurrentHash(), true);
    if (_currentState != FaceState::Regular) return;
    _followMouse->ContinueFollow();
    // OnEnable can lead here with a blink loop still held, and a second loop beside it would
    // double the blinks.
    _blinkRoutine.Stop();
    _blinkRoutine = StartRoutine(Blink());
}

Engine::Routine BaseDresser::Blink() {
    while (true) {
        co_await Engine::Seconds{Engine::Random::Range(_minBlinkTime, _maxBlinkTime)};
        _faceAnimator->SetTrigger(_blinkHash);
    }
}

}  // namespace People
