#pragma once

#include <string>

#include "engine/Motion/AnimatorId.h"
#include "engine/Scene/Component.h"
#include "game/People/FaceState.h"

namespace Engine {
class Animator;
class ParticleSystem;
}  // namespace Engine

namespace People {

class FollowMouse;
class PeopleConfig;
struct TraitOption;

/// The objects made from one `TraitOption`; those for which it has no template are none.
struct TraitElements {
    Engine::Ref<Engine::SceneObject> main;
    Engine::Ref<Engine::SceneObject> nose;
    Engine::Ref<Engine::SceneObject> back;
    Engine::Ref<Engine::ParticleSystem> particles;

    void Destroy() const;
};

/// Drives the face of any character. At rest the face blinks and follows the pointer.
class BaseDresser : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    FaceState CurrentState() const { return _currentState; }
    void SetFaceState(FaceState state);
    /// The face animator's flag for the current state.
    Engine::AnimatorId GetCurrentHash() const;

    /// Makes the option's elements, each under its own anchor.
    TraitElements SetTraitOption(const TraitOption& option) const;

protected:
    void OnEnable() override;
    void OnStart() override;
    /// Brings what the character wears up to date, whenever a face is shown.
    virtual void SetElements() {}

    Engine::Ref<PeopleConfig> _peopleConfig;
    FaceState _currentState = FaceState::Regular;
    std::string _happyChosen = "Happy01";

private:
    static constexpr Engine::AnimatorId _speedHash = "Speed";
    static constexpr Engine::AnimatorId _blinkHash = "Blink";

    bool IsShowing(FaceState state) const;
    void LeaveState();
    void EnterState();
    Engine::Routine Blink();

    Engine::Ref<Engine::Animator> _faceAnimator;
    Engine::Ref<FollowMouse> _followMouse;
    Engine::Ref<Engine::SceneObject> _traitParent;
    Engine::Ref<Engine::SceneObject> _traitNoseParent;
    Engine::Ref<Engine::SceneObject> _traitBackParent;
    float _minSpeed = 1;
    float _maxSpeed = 1;
    float _minBlinkTime = 0;
    float _maxBlinkTime = 0;

    Engine::RoutineHandle _blinkRoutine;
};

}  // namespace People
