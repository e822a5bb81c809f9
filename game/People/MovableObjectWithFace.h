#pragma once

#include "game/People/TraitableEntity.h"

namespace People {

/// An object with wishes of its own, such as a museum's exhibit.
class MovableObjectWithFace final : public TraitableEntity {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::PooledString GetName() const override;
    void MoveTo(Engine::Vector2 position) override;

protected:
    void Grabbed() override;
    void Standing() override;
    void Seated() override;
    Engine::Vector2 AdjustPosition(const Seat& seat, Engine::Vector2 position) const override;

private:
    Engine::Vector2 _offset;
    Engine::Ref<Engine::SceneObject> _objectShadow;
};

}  // namespace People
