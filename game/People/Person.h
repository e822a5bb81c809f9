/*
 * Declares the passenger with a visible body, which adds an animator, body parts and a chosen
 * dance to the traits and scoring of its base class.
 */
#pragma once

#include "game/People/TraitableEntity.h"

namespace Engine {
class Animator;
}

namespace People {

/// A passenger with a body that can be grabbed, sit, stand and dance.
class Person : public TraitableEntity {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::PooledString GetName() const override;
    std::string GetLocalizationKey() const override { return "Name." + _name; }

    void Dance() override;
    void StopDance() override;
    void SetRandomDance();

protected:
    void OnCreate() override;

    void Grabbed() override;
    void Standing() override;
    void Seated() override;

private:
    void ShrinkToKid();

    Engine::Ref<Engine::Animator> _bodyAnimator;
    Engine::Ref<Engine::SceneObject> _legs;
    Engine::Ref<Engine::SceneObject> _body;
    Engine::Ref<Engine::SceneObject> _face;
    // For a kid these replace the parts' local scales outright: the body goes to 0.95 while the
    // face grows to 1.06.
    Engine::Vector2 _kidBodyScale{0.95F, 0.95F};
    Engine::Vector2 _kidFaceScale{1.06F, 1.06F};
    std::string _selectedDance = "Dance01";
};

}  // namespace People
