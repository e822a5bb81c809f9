/*
 * Holds a follower's target and tuning, which come from described fields or from setters; a change
 * takes effect at the next late update.
 */
#pragma once

#include "engine/Scene/SceneObject.h"

namespace Utils {

class WorldSpaceToUICamera;

/// Trails an object of the world, slowing as it nears.
class Follow3DObject : public Engine::Component {
public:
    // An empty reference stops the following and leaves the object where it is.
    void SetTarget(Engine::Ref<Engine::SceneObject> targetTransform) { _targetTransform = targetTransform; }
    void SetOffsetX(float offsetX) { _positionOffset.x = offsetX; }
    void SetOffsetY(float offsetY) { _positionOffset.y = offsetY; }
    Engine::Vector2 GetTargetPosition() const;
    void Describe(Engine::Fields& fields) override;

private:
    void OnLateUpdate() override;

    Engine::Ref<Engine::SceneObject> _targetTransform;
    float _speed = 5;
    // The gap at which _speed is the true speed in units a second; at twice this gap the object
    // moves twice as fast.
    float _baseDistance = 1;
    Engine::Vector2 _positionOffset;
    Engine::Ref<WorldSpaceToUICamera> _worldSpaceToUICamera;
};

}  // namespace Utils
