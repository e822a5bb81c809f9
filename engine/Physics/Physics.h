#pragma once

#include <span>

#include "engine/Physics/Collider2D.h"
#include "engine/Scene/SceneObject.h"

/// Finds the active, enabled colliders at a place. A collider is as near as its object's position.
namespace Engine::Physics {

struct Hit {
    Collider2D* collider = nullptr;
    float distance = 0;
};

/// Fills `hits` with the colliders that the circle touches, nearest first and equals in the order they were enabled,
/// and returns how many it kept. A full buffer loses the farthest.
int OverlapCircle(Vector2 point, float radius, LayerMask layers, std::span<Hit> hits);

/// The nearest collider that holds the point, or none.
Collider2D* OverlapPoint(Vector2 point, LayerMask layers);

/// The `T` on or above the object of the nearest collider that the circle touches, or none.
template <class T>
T* FindNearest(Vector2 point, float radius, LayerMask layers) {
    Hit nearest;
    OverlapCircle(point, radius, layers, {&nearest, 1});
    return nearest.collider ? nearest.collider->Owner().GetComponentInParent<T>() : nullptr;
}

/// Colliders call these themselves.
void Add(Collider2D& collider);
void Remove(Collider2D& collider);

}  // namespace Engine::Physics
