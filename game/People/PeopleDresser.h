#pragma once

#include <vector>

#include "game/People/BaseDresser.h"

namespace Achievements {
class AchievementConfig;
}
namespace Engine {
class SpriteRenderer;
class Sprite;
}  // namespace Engine
namespace Events {
class IntVariable;
}
namespace People::Actions {
class PersonAction;
}

namespace People {

class TraitableEntity;

/// Shows how a passenger is doing: a face for the score, and something to see for each trait and action.
class PeopleDresser : public BaseDresser {
public:
    void Describe(Engine::Fields& fields) override;

    /// The face that the passenger's score and actions call for.
    FaceState GetNewState() const;
    /// Shows that face, held if it is a happy one.
    void DefaultFace();
    /// Makes the traits' elements anew.
    void UpdateVisualTraits();
    /// For authoring: draws one of the happy faces and a pair of adult shoes.
    void SetHappyAndRandomShoeChosen();

protected:
    void OnStart() override;
    void OnDisable() override;
    void SetElements() override;

private:
    struct ActionElements {
        Engine::Ref<Actions::PersonAction> action;
        TraitElements elements;
    };

    void PersonUpdated();
    void DressForAge();
    void SetShoes(Engine::Ref<Engine::Sprite> shoe);
    bool Carries(Engine::Ref<Actions::PersonAction> action) const;
    bool IsDressedFor(Engine::Ref<Actions::PersonAction> action) const;

    Engine::Ref<Engine::SceneObject> _leftChick;
    Engine::Ref<Engine::SceneObject> _rightChick;
    Engine::Ref<Engine::SceneObject> _leftChickKid;
    Engine::Ref<Engine::SceneObject> _rightChickKid;
    Engine::Ref<Events::IntVariable> _maxKidsAge;
    Engine::Ref<TraitableEntity> _person;
    Engine::Ref<Actions::PersonAction> _talkingAction;
    Engine::Ref<Actions::PersonAction> _singAction;
    Engine::Ref<Actions::PersonAction> _sleepingAction;
    Engine::Ref<Actions::PersonAction> _danceAction;
    Engine::Ref<Engine::SpriteRenderer> _leftShoe;
    Engine::Ref<Engine::SpriteRenderer> _rightShoe;
    Engine::Ref<Achievements::AchievementConfig> _wakeUpAchievement;

    std::vector<TraitElements> _visualTraits;
    std::vector<ActionElements> _instantiatedElements;
};

}  // namespace People
