#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace Engine {
class Camera;
class InputAction;
}  // namespace Engine

namespace People {

/// Leans a face, and its eyes within it, towards the pointer.
class FollowMouse : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Looks straight ahead until told to continue.
    void StopFollow();
    void ContinueFollow() { SetEnabled(true); }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Lean(Engine::SceneObject& part, Engine::Vector2 restPosition, float distance) const;

    float _maxDistance = 0.03F;
    float _speed = 1;
    Engine::Ref<Engine::InputAction> _pointerPosition;
    Engine::Ref<Engine::SceneObject> _leftEyeTransform;
    Engine::Ref<Engine::SceneObject> _rightEyeTransform;
    float _faceDistanceMultiplier = 1.9F;

    Engine::Vector2 _leftEyeOriginalLocalPos;
    Engine::Vector2 _rightEyeOriginalLocalPos;
    Engine::Vector2 _faceOriginalLocalPos;
    bool _knowsRestPositions = false;
    Engine::Vector2 _mousePos;
    Engine::Ref<Engine::Camera> _cam;
};

}  // namespace People
