/*
 * Keeps colliders listed with Physics while they are enabled, and tests a box against a circle.
 * The shapes are built anew from the owner's current transform for each test, so there is no
 * simulated body to keep in step.
 */
#include "engine/Physics/Collider2D.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/Physics/Physics.h"
#include "engine/Scene/Fields.h"

namespace Engine {
namespace {

b2Transform Placed(Vector2 position, float degrees = 0) {
    return {b2Vec2(position.x, position.y), b2Rot(Radians(degrees))};
}

// Takes the lengths of the transformed axes, so a mirrored object still gives positive sizes, and
// the scale of its parents counts too.
Vector2 UnsignedScale(const SceneObject& object) {
    const Transform& space = object.LocalToWorld();
    return {space.right.Length(), space.up.Length()};
}

}  // namespace

void Collider2D::Describe(Fields& fields) {
    fields.Optional("offset", _offset);
}

Vector2 Collider2D::Center() const {
    return Owner().LocalToWorld().Point(_offset);
}

void Collider2D::OnEnable() {
    Physics::Add(*this);
}

// Must match OnEnable, because Physics keeps a bare pointer to this collider.
void Collider2D::OnDisable() {
    Physics::Remove(*this);
}

void BoxCollider2D::Describe(Fields& fields) {
    Collider2D::Describe(fields);
    fields.Optional("size", _size);
}

bool BoxCollider2D::Touches(Vector2 point, float radius) const {
    const Vector2 halfSize = _size * UnsignedScale(Owner()) / 2;
    // A cheap rejection by the circle around the box. A box of 2 by 1 has half sizes 1 and 0.5 and
    // so reaches about 1.12; with a radius of 0.5, points beyond about 1.62 need no exact test.
    if (Distance(Center(), point) > halfSize.Length() + radius) return false;

    b2PolygonShape box;
    box.SetAsBox(halfSize.x, halfSize.y);
    box.m_radius = 0;  // The skin that keeps simulated bodies apart would make the box too big.
    b2CircleShape circle;
    circle.m_radius = radius;
    return b2TestOverlap(&box, 0, &circle, 0, Placed(Center(), Owner().Rotation()), Placed(point));
}

}  // namespace Engine
