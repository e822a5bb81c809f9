#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace Engine {

/// An area of its object that queries can find, on the object's layer, while it is active and enabled.
class Collider2D : public Component {
public:
    void Describe(Fields& fields) override;

    /// In the world.
    Vector2 Center() const;
    virtual bool Touches(Vector2 point, float radius) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 _offset;
};

/// A rectangle that turns and scales with its object.
class BoxCollider2D final : public Collider2D {
public:
    void Describe(Fields& fields) override;
    bool Touches(Vector2 point, float radius) const override;

private:
    Vector2 _size{1, 1};
};

}  // namespace Engine
