#pragma once

#include "engine/Scene/SceneObject.h"

namespace MovePerson {

/// The arrow that points at where the held passenger would land.
class SeatMarker : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// One frame's glide towards the target; a distant one is jumped to.
    void MoveTo(Engine::Vector2 finalPosition);
    /// Shows whether the drop would be a swap.
    void SetIcon(bool wouldChange);

private:
    float _velocity = 20;
    float _distanceDoubleSpeed = 1;
    float _distanceInstant = 2;
    Engine::Ref<Engine::SceneObject> _normalArrow;
    Engine::Ref<Engine::SceneObject> _changeArrow;
};

}  // namespace MovePerson
