/*
 * Answers overlap queries by walking the list of enabled colliders, which Add and Remove maintain.
 * There is no spatial index, so a query's cost grows with the length of that list. OverlapPoint is
 * a circle query with radius 0 and room for one hit.
 */
#include "engine/Physics/Physics.h"

#include <algorithm>
#include <vector>

#include "engine/Core/Global.h"
#include "engine/Scene/SceneObject.h"

namespace Engine::Physics {
namespace {

struct Colliders {
    // Not owned. The order is that of enabling, which decides between equal distances.
    std::vector<Collider2D*> enabled;
};

}  // namespace

int OverlapCircle(Vector2 point, float radius, LayerMask layers, std::span<Hit> hits) {
    auto end = hits.begin();
    for (Collider2D* collider : Global<Colliders>().enabled) {
        if (!layers.Includes(collider->Owner().Layer()) || !collider->Touches(point, radius)) continue;
        const float distance = Distance(collider->Owner().Position(), point);
        // Inserts behind equal distances. If a buffer of two holds 1 and 3, a new 2 goes to the
        // second place and the 3 drops out. A place at the buffer's end means that it is full of
        // hits at least as near, or has no room at all.
        const auto place = std::ranges::upper_bound(hits.begin(), end, distance, {}, &Hit::distance);
        if (place == hits.end()) continue;
        // Grows before the shift, so that the last hit has somewhere to go.
        if (end != hits.end()) ++end;
        std::shift_right(place, end, 1);
        *place = {collider, distance};
    }
    return static_cast<int>(end - hits.begin());
}

Collider2D* OverlapPoint(Vector2 point, LayerMask layers) {
    Hit nearest;
    OverlapCircle(point, 0, layers, {&nearest, 1});
    return nearest.collider;
}

void Add(Collider2D& collider) {
    Global<Colliders>().enabled.push_back(&collider);
}

void Remove(Collider2D& collider) {
    std::erase(Global<Colliders>().enabled, &collider);
}

}  // namespace Engine::Physics
