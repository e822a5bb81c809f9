#pragma once

#include "engine/Core/Math.h"
#include "engine/Motion/Tween.h"
#include "engine/Scene/Component.h"

namespace People {

/// Sways a character from side to side, with a bob on each swing and the head a little behind it.
class PeopleIdleAnim : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void StartAnimations();
    /// Ends the sway and restores the rest pose.
    void StopAnimations();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Engine::Routine StartBobbing();
    void LoopBetween(Engine::Tween there, Engine::Tween back) const;
    void Bob(Engine::SceneObject& part, float restY) const;

    Engine::Ref<Engine::SceneObject> _bodyTransform;
    Engine::Ref<Engine::SceneObject> _faceTransform;
    float _originalRotationAnimDuration = 0.9F;
    float _randomRangeNorm = 0.1F;
    float _rotationAmount = 1;
    float _movementAmountX = 0.01F;
    Engine::Vector2 _scaleAmount;

    float _rotationAnimDuration = 0;
    Engine::Vector2 _bodyRestPosition;
    float _bodyRestRotation = 0;
    Engine::Vector2 _bodyRestScale;
    Engine::Vector2 _faceRestPosition;
    bool _animationsStopped = true;
    bool _hasStarted = false;
};

}  // namespace People
