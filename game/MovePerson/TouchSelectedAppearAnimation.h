/*
 * Declares a component that can replay the growth of two rings at any moment, because it holds on
 * to the tweens of the last play.
 */
#pragma once

#include "engine/Motion/Tween.h"
#include "engine/Scene/SceneObject.h"

namespace Engine {
class ParticleSystem;
}

namespace MovePerson {

/// The two rings that spring up around a passenger who was tapped.
class TouchSelectedAppearAnimation : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void PlayAnimation();

private:
    Engine::Ref<Engine::ParticleSystem> _particles;
    Engine::Ref<Engine::SceneObject> _transformInside;
    Engine::Ref<Engine::SceneObject> _transformOutside;
    float _durationInside = 0.3F;
    float _durationOutside = 0.3F;
    // The local scale at which a ring comes to rest, having started from zero.
    Engine::Vector2 _scaleEndValueInside{1, 1};
    Engine::Vector2 _scaleEndValueOutside{1, 1};
    Engine::Tween _scaleTweenInside;
    Engine::Tween _scaleTweenOutside;
};

}  // namespace MovePerson
